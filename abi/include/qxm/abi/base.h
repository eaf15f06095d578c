/* Common ground of the plug-in boundary headers: C/C++ linkage guards, the export
 * attribute, a compile-time check that works in C11 and C++, and the basic size facts
 * every boundary struct relies on.
 *
 * Every struct of these headers is shared by the host and by separately built plug-ins.
 * Structs without pointers have fixed byte sizes and offsets (checked below each struct);
 * tables of callbacks keep their slot order and are copied with sizeof, never with a byte
 * count, because a pointer is 8 bytes on a 64-bit build where it used to be 4.
 *
 * Function prototypes use plain `int` where the boundary passes a 32-bit int (the int of
 * every platform this builds for is 32 bits, checked below); struct fields use the
 * fixed-width types. */
#ifndef QXM_ABI_BASE_H
#define QXM_ABI_BASE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define QXM_ABI_BEGIN extern "C" {
#define QXM_ABI_END }
#define QXM_ABI_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define QXM_ABI_BEGIN
#define QXM_ABI_END
#define QXM_ABI_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* A function or variable a plug-in exports by name. Plug-ins are built with hidden
 * visibility, so only what carries this attribute is found by the loader. */
#define QXM_PLUGIN_EXPORT __attribute__((visibility("default")))

/* A record whose byte layout is fixed by a file or a peer and not by the compiler's
 * alignment. Read and write its fields by value: members of a packed struct may be
 * misaligned, so never take their address. */
#define QXM_ABI_PACKED __attribute__((packed))

QXM_ABI_STATIC_ASSERT(sizeof(int) == 4, "the plug-in boundary passes 32-bit ints");
QXM_ABI_STATIC_ASSERT(sizeof(float) == 4, "the plug-in boundary passes 32-bit floats");
QXM_ABI_STATIC_ASSERT(sizeof(short) == 2, "device ids are passed as 16-bit shorts");

/* Helpers of the export lists: each list is an X-macro `LIST(X)` that calls X(name) once
 * per export in binding order; these turn a list into an array of names or into
 * declarations. */
#define QXM_ABI_NAME_STRING(name) #name,
#define QXM_ABI_DECLARE_EXPORT(name) QXM_PLUGIN_EXPORT name##_fn name;
#define QXM_ABI_COUNT_ONE(name) +1

#endif /* QXM_ABI_BASE_H */
