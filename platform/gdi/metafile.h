#pragma once
// The enhanced metafile behind a handle: its frame and the records, played through a DC.
// The record reader fills the records; playing maps the frame onto the target rectangle
// with the DC's own clip, mapping and palette in force.

#include <functional>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

struct EnhMetafile {
    // The picture's bounds in its own logical units.
    RECT frame;
    // Draws every record in the frame's units; false stops the playback as failed.
    std::function<bool(DC&)> play;
};

// Plays the metafile with its frame mapped onto rect (logical units of the DC). The DC's
// state is the same afterwards.
bool PlayEnhMetaFile(DC& dc, HENHMETAFILE metafile, const RECT& rect);

}  // namespace platform::gdi
