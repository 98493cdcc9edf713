/*
 * Embeds the directory control in a Qt widget by way of a container window. The constructor
 * registers and creates the control, connects its event, and puts the container's own widget
 * inside this one. A Qt resize moves the container, whose WM_SIZE then resizes the control. The
 * accessors forward to the control, and a null control pointer marks a widget whose setup failed.
 */
#include "directory/directory_widget.h"

#include <QResizeEvent>
#include <algorithm>

#include "directory/directory_ctrl.h"
#include "platform/com/registry.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"

namespace directory {

namespace user = platform::user;
namespace mfc = platform::mfc;
using platform::text::from_qstring;
using platform::text::to_qstring;

namespace {

// The control's container: a frameless window whose presenting widget lives inside the Qt
// widget, keeping the control at its whole size.
class Container : public mfc::CWnd {
public:
    // Not owned, and null until the control has been created, so earlier size messages are
    // ignored.
    mfc::CWnd* m_pControl = nullptr;

protected:
    // The low word of lParam is the new width and the high word the new height. The message still
    // goes on to the base class.
    mfc::LRESULT WindowProc(mfc::UINT message, mfc::WPARAM wParam, mfc::LPARAM lParam) override {
        if (message == user::WM_SIZE && m_pControl != nullptr && m_pControl->m_hWnd != nullptr)
            m_pControl->MoveWindow(0, 0, user::LOWORD(lParam), user::HIWORD(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// The member made owns the object, and control is a second pointer to that same object with its
// concrete type.
struct DirectoryWidget::Parts {
    std::unique_ptr<platform::com::Unknown> made;
    CDirectoryCtrl* control = nullptr;
    Container container;
};

// Every failing step returns with control null, so the widget can still be used as an empty one
// and isValid answers false.
DirectoryWidget::DirectoryWidget(QWidget* parent) : QWidget(parent), parts_(new Parts) {
    DllRegisterServer();
    if (platform::com::CoCreateInstance(kControlProgID, parts_->made) != platform::com::S_OK)
        return;
    parts_->control = dynamic_cast<CDirectoryCtrl*>(parts_->made.get());
    if (parts_->control == nullptr) return;
    // The sink captures this, so the destructor has to remove it before the widget goes.
    parts_->control->set_event_sink(
        [this](long, const std::string& name, const std::vector<mfc::OleVariant>& args) {
            std::string path;
            if (name == "FilePathChanged" && !args.empty() &&
                mfc::COleControl::to_string(args[0], path))
                emit filePathChanged(to_qstring(path));
        });
    // A widget without a layout yet may have no extent, so at least one pixel is used; resizeEvent
    // brings the real size later.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    if (!parts_->container.CreateEx(0, nullptr, "directory", user::WS_POPUP | user::WS_VISIBLE, 0,
                                    0, w, h, nullptr, 0)) {
        parts_->control = nullptr;
        return;
    }
    if (QWidget* shown = user::widget_of(parts_->container.m_hWnd)) {
        shown->setParent(this);
        shown->move(0, 0);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        shown->show();
    }
    if (!parts_->control->CreateControl(parts_->container.m_hWnd, mfc::CRect(0, 0, w, h), 1)) {
        parts_->control = nullptr;
        return;
    }
    // Set last, so that WindowProc does not move a control that is still being created.
    parts_->container.m_pControl = parts_->control;
}

// The order matters: first the event sink, so no signal leaves a widget under destruction, then
// the control, and last the container window it lives in.
DirectoryWidget::~DirectoryWidget() {
    if (parts_->control != nullptr) parts_->control->set_event_sink(nullptr);
    parts_->made.reset();
    if (parts_->container.m_hWnd != nullptr) parts_->container.DestroyWindow();
}

bool DirectoryWidget::isValid() const { return parts_->control != nullptr; }

void DirectoryWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (parts_->container.m_hWnd != nullptr)
        parts_->container.MoveWindow(0, 0, event->size().width(), event->size().height());
}

// Without a control the getters answer an empty string, 0 or false, and the setters do nothing.
QString DirectoryWidget::fileExt() const {
    return isValid() ? to_qstring(parts_->control->GetFileExt()) : QString();
}
void DirectoryWidget::setFileExt(const QString& value) {
    if (isValid()) parts_->control->SetFileExt(from_qstring(value));
}
QString DirectoryWidget::filePath() const {
    return isValid() ? to_qstring(parts_->control->GetFilePath()) : QString();
}
void DirectoryWidget::setFilePath(const QString& value) {
    if (isValid()) parts_->control->SetFilePath(from_qstring(value));
}
int DirectoryWidget::listStyle() const { return isValid() ? parts_->control->GetListStyle() : 0; }
void DirectoryWidget::setListStyle(int value) {
    if (isValid()) parts_->control->SetListStyle(static_cast<short>(value));
}
bool DirectoryWidget::showFileList() const {
    return isValid() && parts_->control->GetShowFileList() != 0;
}
void DirectoryWidget::setShowFileList(bool value) {
    if (isValid()) parts_->control->SetShowFileList(value ? mfc::TRUE : mfc::FALSE);
}
bool DirectoryWidget::showSysAndHideFile() const {
    return isValid() && parts_->control->GetShowSysAndHideFile() != 0;
}
void DirectoryWidget::setShowSysAndHideFile(bool value) {
    if (isValid()) parts_->control->SetShowSysAndHideFile(value ? mfc::TRUE : mfc::FALSE);
}
double DirectoryWidget::widthFact() const {
    return isValid() ? parts_->control->GetWidthFact() : 0.0;
}
void DirectoryWidget::setWidthFact(double value) {
    if (isValid()) parts_->control->SetWidthFact(value);
}

int DirectoryWidget::GetCount() { return isValid() ? parts_->control->GetCount() : 0; }

QString DirectoryWidget::GetFileName(int index) const {
    // Tested before narrowing to short: 65536 would otherwise become 0 and return the first name.
    if (!isValid() || index < -32768 || index > 32767) return QString();
    return to_qstring(parts_->control->GetFileName(static_cast<short>(index)));
}

}  // namespace directory
