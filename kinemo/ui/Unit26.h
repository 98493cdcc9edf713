#pragma once
// "实时数据输出设置": chooses the object whose live data the data window shows (live_obj).

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm26 : public platform::vcl::TForm {
public:
    explicit TForm26(platform::vcl::TComponent* Owner);

    // The world whose live_obj the dialog sets; the creator sets it.
    WorldCore* world = nullptr;

    platform::vcl::TLabel* Label1;
    platform::vcl::TComboBox* ComboBox1;  // "不输出数据", then the objects in slot order
    platform::vcl::TLabel* Label2;
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);
};

extern TForm26* Form26;
