# libhypertext.so exports the markup classes, the page editor control and the functions its
# hosts call, nothing else.
set(soname hypertext)
set(interface "^(CLink::|CMyList::|CWordAnalyzer::|typeinfo (name )?for (CLink|CMyList|CWordAnalyzer)$|(IsBlank|IsSignChar|CharEquals|IsCommaChar|IsSlashChar|IsLeftParenChar|IsRightParenChar)\\(|hypertext::(write_markup|element_markup|element_object_hooks|copy_link|editor_dialogs|hotlink_preset|hotlink_apply)[[(]|CHTEdit::|hypertext::PageEditModel::|(typeinfo (name )?for|vtable for) (CHTEdit|hypertext::PageEditModel)$|non-virtual thunk to CHTEdit::|g_pSymbolDlg$|g_nClipFormat$|g_nActiveEditID$)")
set(required "CWordAnalyzer::Convert(" "CWordAnalyzer::CodeGeneration(" "CMyList::Append("
             "CLink::CLink()" "IsBlank(" "hypertext::write_markup(" "CHTEdit::CHTEdit()"
             "CHTEdit::Edit(" "CHTEdit::SetStringArray(" "hypertext::PageEditModel::GetWinHeight("
             "hypertext::PageEditModel::GetEditText(" "hypertext::PageEditModel::SetRow("
             "hypertext::PageEditModel::OpenFile(" "hypertext::PageEditModel::SetDirPrj("
             "hypertext::PageEditModel::AddStringInCur(" "hypertext::PageEditModel::ClearBuff("
             "hypertext::PageEditModel::IsBuffEmpty(" "CHTEdit::EditMyList("
             "CHTEdit::CreateCaretBmp(" "CHTEdit::AddpListToClip(" "CHTEdit::GetpListFromClip("
             "CHTEdit::EmptyMyClip(" "CHTEdit::OnPro(" "CHTEdit::ResetToolBar("
             "hypertext::PageEditModel::InsertLinkInCurr(" "vtable for CHTEdit" "g_nClipFormat")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckExports.cmake)
