#include "platform/gdi/metafile.h"

#include <mutex>

namespace platform::gdi {

bool PlayEnhMetaFile(DC& dc, HENHMETAFILE metafile, const RECT& rect) {
    const std::shared_ptr<EnhMetafile> m = metafile_of(metafile);
    if (!m || !m->play) return false;
    const RECT& f = m->frame;
    if (f.right == f.left || f.bottom == f.top) return false;
    const std::lock_guard lock(dc.mutex());
    // The frame in the target rectangle's device pixels: the records draw through a mapping
    // of their own, inside whatever clip the caller set.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    dc.LPtoDP(corners, 2);
    const int level = dc.SaveDC();
    dc.IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(f.left, f.top);
    dc.SetWindowExt(f.right - f.left, f.bottom - f.top);
    dc.SetViewportOrg(corners[0].x, corners[0].y);
    dc.SetViewportExt(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    const bool ok = m->play(dc);
    dc.RestoreDC(level);
    return ok;
}

}  // namespace platform::gdi
