// The shared one-line log forms of a Rect and a Point, at info level.
#ifndef AESTHETIC_INTERFACE_RECORDS_RECORD_LOG_H
#define AESTHETIC_INTERFACE_RECORDS_RECORD_LOG_H

#include "aesthetic/interface/records/geometry.h"

// "Rect name: <name>, x: .., y: .., width: .., height: .. "
void logRect(const char *name, const Rect &rect);
// "Point name: <name>, x: .., y: .., score: .."
void logPoint(const char *name, const Point &point);

#endif
