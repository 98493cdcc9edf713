#pragma once
// "曲线对象": ticks the objects whose curves the data-curve window plots (curve_on).

#include "kinemo/world/world.h"
#include "platform/vcl/bitbtn.h"
#include "platform/vcl/checklst.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm30 : public platform::vcl::TForm {
public:
    explicit TForm30(platform::vcl::TComponent* Owner);

    // The world whose objects the dialog lists; the creator sets it.
    WorldCore* world = nullptr;

    platform::vcl::TLabel* Label1;
    platform::vcl::TCheckListBox* CheckListBox1;  // line index = object slot
    platform::vcl::TBitBtn* BitBtn1;
    platform::vcl::TBitBtn* BitBtn2;

    void FormActivate(platform::vcl::TObject* Sender);
    void BitBtn1Click(platform::vcl::TObject* Sender);

private:
    // Objects in slot order up to the first free slot.
    int object_count() const;
};

extern TForm30* Form30;
