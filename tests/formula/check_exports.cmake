# Lists the dynamic symbols libSefira.so defines: each must belong to the interface (the
# formula object, CreateF and the exported controls), and the entry points must be there.
execute_process(COMMAND nm -D -C --defined-only ${LIBRARY} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(classes "formula::CFormula|controls::CCJComboBox|controls::CWizFontNamesComboBox|controls::CWizFontsEnumerator|controls::CButtonST")
set(interface "^((${classes})::|typeinfo (name )?for (${classes})$|CreateF\\(\\)$)")
set(stray)
set(found)
foreach(line ${lines})
  # The standard library's inline constants, which a sanitizer build leaves in the table.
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
foreach(required "CreateF()" "formula::CFormula::Open(char const*)" "formula::CFormula::Draw("
                 "formula::CFormula::GetRect()" "formula::CFormula::CFormula()"
                 "formula::CFormula::Create(" "controls::CCJComboBox::"
                 "controls::CWizFontNamesComboBox::Initialize(" "controls::CWizFontsEnumerator::"
                 "controls::CButtonST::SetIcon(")
  string(FIND "${found}" "${required}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not exported: ${required}")
  endif()
endforeach()
# The library names itself by its SONAME.
execute_process(COMMAND objdump -p ${LIBRARY} OUTPUT_VARIABLE dyn)
if(NOT dyn MATCHES "SONAME +libSefira\\.so\\.[0-9]+")
  message(FATAL_ERROR "libSefira.so has no SONAME of its own")
endif()
