// The monitor library's entry for host programs.
#pragma once

extern "C" {

// Registers the monitor's single-document template with the running host
// application, which must derive from osc::SdiHost; nothing otherwise.
__attribute__((visibility("default"))) void InitSdkOruxOscDLL();

}
