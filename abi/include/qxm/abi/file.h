/* The boundary between the host and a file-format plug-in:
 *   FileInfo      the 276-byte description of one file operation,
 *   DateiImports  the 5 host callbacks (and the parent panel) handed to dateiOpen,
 *   the 4 exports, bound by name in a fixed order.
 * The descriptions of the data (DeviceInfo, ParInfo, EnumInfo) are in params.h.
 *
 * A file plug-in source defines QXM_BUILDING_FILE_PLUGIN before including this header to
 * get its exports declared with their exact prototypes and default visibility.
 *
 * The host loads a file plug-in for one operation and releases it right after:
 * dateiOpen, one dateiReadData or dateiWriteData, dateiClose. */
#ifndef QXM_ABI_FILE_H
#define QXM_ABI_FILE_H

#include "qxm/abi/base.h"
#include "qxm/abi/params.h"

QXM_ABI_BEGIN

/* ---- FileInfo: 276 bytes ---- */

#define QXM_FILE_NAME_BYTES 260
/* The data version the host's callers put into FileInfo.Version and into written files. */
#define QXM_FILE_DATA_VERSION 1.34f

typedef struct FileInfo {
  int32_t DeviceID;                   /* type code of the data; on reading, < 0 lets the file decide */
  int32_t ParamType;                  /* kind of the data; on reading, < 0 lets the file decide */
  float Version;                      /* version of the data description */
  int32_t ParSets;                    /* parameter sets in the buffer */
  char FileName[QXM_FILE_NAME_BYTES]; /* full path, zero-terminated; " " asks the user */
} FileInfo;

QXM_ABI_STATIC_ASSERT(sizeof(FileInfo) == 276, "FileInfo is 276 bytes");
QXM_ABI_STATIC_ASSERT(offsetof(FileInfo, ParamType) == 4, "FileInfo.ParamType at byte 4");
QXM_ABI_STATIC_ASSERT(offsetof(FileInfo, Version) == 8, "FileInfo.Version at byte 8");
QXM_ABI_STATIC_ASSERT(offsetof(FileInfo, ParSets) == 12, "FileInfo.ParSets at byte 12");
QXM_ABI_STATIC_ASSERT(offsetof(FileInfo, FileName) == 16, "FileInfo.FileName at byte 16");

/* ---- DateiImports: host callbacks, in slot order, then the parent panel ---- */

/* Description of a kind of data; NULL when unknown. The caller may overwrite ParSets. */
typedef DeviceInfo *DateiImportGetDeviceInfo_fn(int DeviceID, int ParamType, float Version);
/* Enumeration list EnumType of a type code with its entry count (*Anzahl) and the element
 * code of its values (*Types, QxmEnumValueType); NULL when there is none. */
typedef EnumInfo *DateiImportGetEnumTypes_fn(int DeviceID, int EnumType, int *Types, int *Anzahl);
/* Element description of a kind of data with its entry count; NULL when unknown. Reading a
 * file may change entries in place (a UNION's selector, counted entries' counts). */
typedef ParInfo *DateiImportGetParamInfo_fn(int DeviceID, int ParamType, int *Anzahl, float Version);
/* Language word `word`; NULL when it does not exist. */
typedef const char *DateiImportGetWord_fn(int word);
/* Hands the counts read from a file to the data's owner; 0 when they fit. */
typedef int DateiImportSetDeviceInfo_fn(int DeviceID, int ParamType, int ParSets, int Parameters, float Version);

typedef struct DateiImports {
  DateiImportGetDeviceInfo_fn *GetDeviceInfo; /* 0 */
  DateiImportGetEnumTypes_fn *GetEnumTypes;   /* 1 */
  DateiImportGetParamInfo_fn *GetParamInfo;   /* 2 */
  DateiImportGetWord_fn *GetWord;             /* 3 */
  DateiImportSetDeviceInfo_fn *SetDeviceInfo; /* 4 */
  int32_t ParentPanel;                        /* never read by the plug-in */
} DateiImports;

#define QXM_DATEI_IMPORT_SLOTS 5
/* The five pointers are 20 bytes on a 32-bit build, 40 on a 64-bit one; copy the table
 * with sizeof. */
QXM_ABI_STATIC_ASSERT(offsetof(DateiImports, ParentPanel) ==
                          QXM_DATEI_IMPORT_SLOTS * sizeof(DateiImportGetDeviceInfo_fn *),
                      "DateiImports holds 5 slots before the panel");

/* ---- Exports ---- */

/* FileName is unused (the host passes NULL); returns 0. */
typedef int dateiOpen_fn(int ParentPanel, const char *FileName, const DateiImports *pDateiImports);
typedef void dateiClose_fn(int FileHandle);
/* A new buffer allocated with malloc that becomes the caller's (release with free());
 * NULL with *Error set on failure. */
typedef char *dateiReadData_fn(FileInfo *pFileInfo, int *Error);
/* 0 or a negative error code. */
typedef int dateiWriteData_fn(FileInfo *pFileInfo, char *dataBuffer, float Version);

#define QXM_FILE_EXPORTS(X) \
  X(dateiOpen)              \
  X(dateiClose)             \
  X(dateiReadData)          \
  X(dateiWriteData)

#define QXM_FILE_EXPORT_COUNT (0 QXM_FILE_EXPORTS(QXM_ABI_COUNT_ONE))

static const char *const QXM_FILE_EXPORT_NAMES[] = {QXM_FILE_EXPORTS(QXM_ABI_NAME_STRING)};

#ifdef QXM_BUILDING_FILE_PLUGIN
QXM_FILE_EXPORTS(QXM_ABI_DECLARE_EXPORT)
#endif

QXM_ABI_END

#endif /* QXM_ABI_FILE_H */
