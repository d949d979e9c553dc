// Choosing printers. The list always holds the built-in "PDF file".
#pragma once

#include "library/app.h"

namespace qv {

/// The one chosen for this run, else the workstation's, else the system's default.
QString currentPrinter(const App& app);

// Each shows the printer dialog, and is false when the user cancels it.

/// The workstation's printer, kept in the settings file.
bool setPrinter(App& app);
/// The printer that makes PDF files, kept in the settings file. Afterwards the workstation's printer is current.
bool setAcrobatPrinter(App& app);
/// A printer for now, which is not stored.
bool tmpPrinter(App& app);

/// What the user is told when a printer fails.
QString printerAdvice();

} // namespace qv
