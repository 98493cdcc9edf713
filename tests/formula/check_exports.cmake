# libSefira.so exports the formula object, CreateF and the shared controls, nothing else.
set(soname Sefira)
set(classes "formula::CFormula|controls::CCJComboBox|controls::CWizFontNamesComboBox|controls::CWizFontsEnumerator|controls::CButtonST")
set(interface "^((${classes})::|typeinfo (name )?for (${classes})$|CreateF\\(\\)$)")
set(required "CreateF()" "formula::CFormula::Open(char const*)" "formula::CFormula::Draw("
             "formula::CFormula::GetRect()" "formula::CFormula::CFormula()"
             "formula::CFormula::Create(" "controls::CCJComboBox::"
             "controls::CWizFontNamesComboBox::Initialize(" "controls::CWizFontsEnumerator::"
             "controls::CButtonST::SetIcon(")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckExports.cmake)
