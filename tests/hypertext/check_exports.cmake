# Lists the dynamic symbols libhypertext.so defines: each must belong to the interface, and
# the interface's entry points must all be there.
execute_process(COMMAND nm -D -C --defined-only ${LIBRARY} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(interface "^(CLink::|CMyList::|CWordAnalyzer::|typeinfo (name )?for (CLink|CMyList|CWordAnalyzer)$|(IsBlank|IsSignChar|CharEquals|IsCommaChar|IsSlashChar|IsLeftParenChar|IsRightParenChar)\\(|hypertext::(write_markup|element_markup|element_object_hooks|copy_link|editor_dialogs|hotlink_preset|hotlink_apply)[[(]|CHTEdit::|hypertext::PageEditModel::|(typeinfo (name )?for|vtable for) (CHTEdit|hypertext::PageEditModel)$|non-virtual thunk to CHTEdit::|g_pSymbolDlg$|g_nClipFormat$|g_nActiveEditID$)")
set(stray)
set(found)
foreach(line ${lines})
  # The standard library's inline constants (std::piecewise_construct and the like), which a
  # sanitizer build leaves in the dynamic table whatever the version script says.
  if(line MATCHES "^[0-9a-fA-F]* +[ruR] +std::[a-z_]+$")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] +" "" name "${line}")
  if(name MATCHES "${interface}")
    list(APPEND found "${name}")
  else()
    list(APPEND stray "${name}")
  endif()
endforeach()
if(stray)
  string(REPLACE ";" "\n  " stray "${stray}")
  message(FATAL_ERROR "exported beyond the interface:\n  ${stray}")
endif()
foreach(required "CWordAnalyzer::Convert(" "CWordAnalyzer::CodeGeneration(" "CMyList::Append("
                 "CLink::CLink()" "IsBlank(" "hypertext::write_markup(" "CHTEdit::CHTEdit()"
                 "CHTEdit::Edit(" "CHTEdit::SetStringArray(" "hypertext::PageEditModel::GetWinHeight("
                 "hypertext::PageEditModel::GetEditText(" "hypertext::PageEditModel::SetRow("
                 "hypertext::PageEditModel::OpenFile(" "hypertext::PageEditModel::SetDirPrj("
                 "hypertext::PageEditModel::AddStringInCur(" "hypertext::PageEditModel::ClearBuff("
                 "hypertext::PageEditModel::IsBuffEmpty(" "CHTEdit::EditMyList("
                 "CHTEdit::CreateCaretBmp(" "CHTEdit::AddpListToClip(" "CHTEdit::GetpListFromClip("
                 "CHTEdit::EmptyMyClip(" "CHTEdit::OnPro(" "CHTEdit::ResetToolBar("
                 "hypertext::PageEditModel::InsertLinkInCurr(" "vtable for CHTEdit" "g_nClipFormat")
  string(FIND "${found}" "${required}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not exported: ${required}")
  endif()
endforeach()
