#pragma once
// The line equation of a straight track from its end points, and the direction of a segment
// in degrees as the track dialog shows it.

#include "kinemo/world/world.h"

// Rewrites A, B, C, norm and angle of track i of `list` from its end points; an index outside
// the list is ignored.
void line_TB(ListTB& list, int i);

// The same coefficients for the end points (x1, y1), (x2, y2), into rec[0..4].
void line_TB_coefficients(double x1, double y1, double x2, double y2, double* rec);

// The direction of (dx, dy) in degrees, in [0, 360); 0 for the zero vector.
double segment_angle_degrees(double dx, double dy);
