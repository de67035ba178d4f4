// Symbols of libplatform that modules and addons may call. The library builds with hidden visibility.
#ifndef PLATFORM_EXPORT_H
#define PLATFORM_EXPORT_H

#define PLATFORM_API __attribute__((visibility("default")))

#endif
