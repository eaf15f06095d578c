// ZeilenTreiber: the four exports the host binds by name. The plug-in keeps no state
// between operations but the host's callback table, copied at dateiOpen.
#define QXM_BUILDING_FILE_PLUGIN
#include <qxm/fileformat/zeilen.h>

#include <cstdint>

namespace {
int DllParentPanel = -1;
DateiImports gImports{};
} // namespace

extern "C" int dateiOpen(int ParentPanel, const char *FileName, const DateiImports *pDateiImports) {
  (void)FileName;
  DllParentPanel = ParentPanel;
  gImports = DateiImports{};
  if (pDateiImports) {
    gImports.GetDeviceInfo = pDateiImports->GetDeviceInfo;
    gImports.GetEnumTypes = pDateiImports->GetEnumTypes;
    gImports.GetParamInfo = pDateiImports->GetParamInfo;
    gImports.GetWord = pDateiImports->GetWord;
    gImports.SetDeviceInfo = pDateiImports->SetDeviceInfo;
  }
  return 0;
}

extern "C" void dateiClose(int FileHandle) { (void)FileHandle; }

extern "C" char *dateiReadData(FileInfo *pFileInfo, int *Error) {
  int dummy = 0;
  if (!Error)
    Error = &dummy;
  const qxm::zeilen::Host host(gImports);
  return reinterpret_cast<char *>(qxm::zeilen::fileReadFile(pFileInfo, Error, host));
}

extern "C" int dateiWriteData(FileInfo *pFileInfo, char *dataBuffer, float Version) {
  const qxm::zeilen::Host host(gImports);
  return qxm::zeilen::fileWriteFile(pFileInfo, reinterpret_cast<const uint8_t *>(dataBuffer), Version, host);
}
