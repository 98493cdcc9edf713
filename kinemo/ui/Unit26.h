#pragma once
// "实时数据输出设置": chooses the object whose live data the data window shows (live_obj).

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm26 : public vcl::TForm {
public:
    explicit TForm26(vcl::TComponent* Owner);

    // The world whose live_obj the dialog sets; the creator sets it.
    WorldCore* world = nullptr;

    vcl::TLabel* Label1;
    vcl::TComboBox* ComboBox1;  // "不输出数据", then the objects in slot order
    vcl::TLabel* Label2;
    vcl::TBitBtn* BitBtn1;
    vcl::TBitBtn* BitBtn2;

    void FormActivate(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
};

extern TForm26* Form26;
