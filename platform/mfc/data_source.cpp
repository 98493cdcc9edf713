/*
 * Turns the cached text and path into a drag and reports the effect of the drop. DoDragDrop calls
 * the runner held in one process-wide slot if there is one, and desktop_drag otherwise. The slot
 * has no lock, so set_drag_runner must not run alongside a drag on another thread.
 */
#include "platform/mfc/data_source.h"

#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"

namespace platform::mfc {

namespace {

COleDataSource::DragRunner& runner() {
    static COleDataSource::DragRunner r;
    return r;
}

DROPEFFECT desktop_drag(const COleDataSource& source, HWND hWnd, DROPEFFECT allowed) {
    QWidget* widget = platform::user::widget_of(hWnd);
    if (widget == nullptr) return DROPEFFECT_NONE;
    auto* data = new QMimeData;
    data->setText(platform::text::to_qstring(source.text()));
    if (!source.file_path().empty())
        data->setUrls({QUrl::fromLocalFile(platform::text::to_qstring(source.file_path()))});
    auto* drag = new QDrag(widget);
    // The QDrag takes ownership of data here, so nothing below deletes it.
    drag->setMimeData(data);
    // The effects are bit flags: 3 allows copy and move but no link. Copy is the action proposed
    // by default.
    Qt::DropActions actions;
    if (allowed & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (allowed & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (allowed & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    switch (drag->exec(actions, Qt::CopyAction)) {
        case Qt::CopyAction:
            return DROPEFFECT_COPY;
        case Qt::MoveAction:
            return DROPEFFECT_MOVE;
        case Qt::LinkAction:
            return DROPEFFECT_LINK;
        default:
            return DROPEFFECT_NONE;
    }
}

}  // namespace

std::string COleDataSource::uri_list() const {
    if (m_path.empty()) return {};
    return QUrl::fromLocalFile(platform::text::to_qstring(m_path)).toEncoded().toStdString();
}

DROPEFFECT COleDataSource::DoDragDrop(HWND hWndSource, DROPEFFECT dwEffects) {
    if (runner()) return runner()(*this, hWndSource, dwEffects);
    return desktop_drag(*this, hWndSource, dwEffects);
}

COleDataSource::DragRunner COleDataSource::set_drag_runner(DragRunner r) {
    DragRunner old = std::move(runner());
    runner() = std::move(r);
    return old;
}

}  // namespace platform::mfc
