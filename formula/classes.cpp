#include "formula/classes.h"

#include <mutex>

#include "formula/collection.h"
#include "formula/divide.h"
#include "formula/divide2.h"
#include "formula/integrate1.h"
#include "formula/matrix.h"
#include "formula/square.h"
#include "formula/supscripe.h"
#include "formula/text.h"
#include "formula/topline.h"

namespace formula {

void register_formula_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        AfxRegisterClasses(
            kModuleName,
            {RUNTIME_CLASS(CMyFont), RUNTIME_CLASS(CMyPen), RUNTIME_CLASS(CMyBrush),
             RUNTIME_CLASS(CFonts), RUNTIME_CLASS(CPens), RUNTIME_CLASS(CEquText),
             RUNTIME_CLASS(CEquTexts), RUNTIME_CLASS(CEquations), RUNTIME_CLASS(CEquation),
             RUNTIME_CLASS(CText), RUNTIME_CLASS(CSupscripe), RUNTIME_CLASS(CTopLine),
             RUNTIME_CLASS(CSquare), RUNTIME_CLASS(CDivide), RUNTIME_CLASS(CDivide2),
             RUNTIME_CLASS(CCollection), RUNTIME_CLASS(CIntegrate), RUNTIME_CLASS(CIntegrate1),
             RUNTIME_CLASS(CMatrix)});
    });
}

}  // namespace formula
