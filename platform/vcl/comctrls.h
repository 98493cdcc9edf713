/*
 * Declares a bar that owns a collection, which in turn owns its panels. Collection and panels hold
 * a plain pointer back to the bar and use it to request a repaint after a change, so they must not
 * be changed once the bar is gone. Painting reads the panels through their getters, or the simple
 * text when SimplePanel is on.
 */
#pragma once
// The status bar and its panels.

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

namespace platform::vcl {

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TObject {
public:
    explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}

    std::string GetText() const { return text_; }
    void SetText(const std::string& v);
    int GetWidth() const { return width_; }
    void SetWidth(int v);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TStatusPanelBevel GetBevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel v);

    // GBK.
    Property<&TStatusPanel::GetText, &TStatusPanel::SetText> Text{this};
    // The last panel takes the rest of the bar whatever its width.
    Property<&TStatusPanel::GetWidth, &TStatusPanel::SetWidth> Width{this};
    Property<&TStatusPanel::GetAlignment, &TStatusPanel::SetAlignment> Alignment{this};
    Property<&TStatusPanel::GetBevel, &TStatusPanel::SetBevel> Bevel{this};

private:
    // Not owned. The setters use it unchecked, so it must not be null.
    TStatusBar* bar_;
    std::string text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusPanels : public TPersistent {
public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}

    int GetCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel* GetItem(int index) const;

    ReadOnlyProperty<&TStatusPanels::GetCount> Count{this};
    IndexedProperty<&TStatusPanels::GetItem> Items{this};
    TStatusPanel* operator[](int index) const { return GetItem(index); }

    // The collection keeps ownership of the returned panel, so the caller must not delete it.
    TStatusPanel* Add();
    // Destroys the panel and moves later ones down an index: after Delete(1) of four, the old 2
    // and 3 are 1 and 2.
    void Delete(int index);
    void Clear();

private:
    TStatusBar* bar_;
    // Held by pointer so that a panel's address stays the same when the vector grows or shifts,
    // until Delete or Clear destroys the panel.
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);

    TStatusPanels* GetPanels() const { return panels_.get(); }
    bool GetSimplePanel() const { return simple_panel_; }
    void SetSimplePanel(bool v);
    std::string GetSimpleText() const { return simple_text_; }
    void SetSimpleText(const std::string& v);

    ReadOnlyProperty<&TStatusBar::GetPanels> Panels{this};
    // One panel across the bar showing SimpleText instead of the panels.
    Property<&TStatusBar::GetSimplePanel, &TStatusBar::SetSimplePanel> SimplePanel{this};
    Property<&TStatusBar::GetSimpleText, &TStatusBar::SetSimpleText> SimpleText{this};
    bool SizeGrip = true;

    // Where panel i lies, in client coordinates.
    TRect panel_rect(int index) const;

protected:
    void paint(QPainter& painter) override;

private:
    std::unique_ptr<TStatusPanels> panels_;
    bool simple_panel_ = false;
    std::string simple_text_;
};

}  // namespace platform::vcl
