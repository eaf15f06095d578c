#pragma once
// Stand-in for the plug-in boundary records until abi/ provides them.
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
typedef struct ParInfo { uint16_t TypeWord; uint16_t NameWord; } ParInfo;
typedef struct EnumInfo { uint16_t Value; uint16_t NameWord; } EnumInfo;
#pragma pack(push, 1)
typedef struct DeviceInfo {
  uint32_t DeviceID; uint16_t Types; uint16_t ParSets; uint16_t ParamType; uint16_t Parameters;
} DeviceInfo;
#pragma pack(pop)
typedef struct FileInfo {
  int DeviceID; int ParamType; float Version; int ParSets; char FileName[260];
} FileInfo;
typedef DeviceInfo *(*ImportDateiGetDeviceInfoFn)(int DeviceID, int ParamType, float Version);
typedef EnumInfo *(*ImportDateiGetEnumTypesFn)(int DeviceID, int EnumType, int *Types, int *Anzahl);
typedef ParInfo *(*ImportDateiGetParamInfoFn)(int DeviceID, int ParamType, int *Anzahl, float Version);
typedef char *(*ImportDateiGetWordFn)(int word);
typedef int (*ImportDateiSetDeviceInfoFn)(int DeviceID, int ParamType, int ParSets, int Parameters, float Version);
typedef struct DateiImports {
  ImportDateiGetDeviceInfoFn GetDeviceInfo;
  ImportDateiGetEnumTypesFn GetEnumTypes;
  ImportDateiGetParamInfoFn GetParamInfo;
  ImportDateiGetWordFn GetWord;
  ImportDateiSetDeviceInfoFn SetDeviceInfo;
  int ParentPanel;
} DateiImports;
#ifdef __cplusplus
}
#endif
