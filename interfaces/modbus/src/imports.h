// The host's callback table handed to interfaceOpen (stand-in until the shared abi
// header lands; same slot order).
#pragma once

extern "C" {
typedef struct InterfaceImports {
  int (*ImportInterfaceGetMainPanelId)(void);
  int (*ImportInterfaceGetMenuBar)(void);
  void (*ImportInterfaceGetLanguageString)(int word, char* text);
  void (*ImportShowCommunicationError)(int ignored, int error);
  void* (*ImportLoadSettings)(int typeCode);
  int (*ImportSaveSettings)(int typeCode, void* record);
  void (*ImportShowHelp)(int helpId);
} InterfaceImports;
}
