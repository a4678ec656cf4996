#pragma once

class WindowFactory;

// The result windows of the variable selections, by the type codes of their
// result nodes (0x401000 to 0x40101f; selectivity ratio with PCR has none).
void registerVarSelResultWindows(WindowFactory& factory);
