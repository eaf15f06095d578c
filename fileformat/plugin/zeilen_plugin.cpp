// ZeilenTreiber: the four exports the host binds by name. The plug-in keeps no state
// between operations but the host's callback table, copied at dateiOpen.
#include <qxm/fileformat/zeilen.h>

#include <cstdint>

namespace {
int DllParentPanel = -1;
DateiImports gImports{};
} // namespace

#define QXM_EXPORT extern "C" __attribute__((visibility("default")))

QXM_EXPORT int dateiOpen(int ParentPanel, char *FileName, DateiImports *pDateiImports) {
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

QXM_EXPORT void dateiClose(int FileHandle) { (void)FileHandle; }

QXM_EXPORT char *dateiReadData(FileInfo *pFileInfo, int *Error) {
  int dummy = 0;
  if (!Error) Error = &dummy;
  const qxm::zeilen::Host host(gImports);
  return reinterpret_cast<char *>(qxm::zeilen::fileReadFile(pFileInfo, Error, host));
}

QXM_EXPORT int dateiWriteData(FileInfo *pFileInfo, char *dataBuffer, float Version) {
  const qxm::zeilen::Host host(gImports);
  return qxm::zeilen::fileWriteFile(pFileInfo, reinterpret_cast<const uint8_t *>(dataBuffer), Version, host);
}
