// Writes a run's results into OUTDIR: results.csv, results.html,
// results.json and one UBN report per entrant in ubn/, by the folder's
// rules (cli/check/output_folder.h).
#pragma once

#include <string>
#include <vector>

#include "cli/check/check_run.h"
#include "cli/check/output_folder.h"

// The names a run writes in OUTDIR (and the new files beside them), which
// a log folder that is also the output folder holds from the earlier run.
bool IsResultsName(const std::string& name);

// A report name per entrant (UbnFileName), unique: calls that differ only
// in characters a file name leaves out, or only after its first 64
// characters, share a name, and the later ones get their place in the list
// after it.
std::vector<std::string> UbnFileNames(const std::vector<EntrantLog>& entrants);

// False when anything could not be written; each failure is in `errors`,
// and what stood under its name before stays as it was.
bool PublishResults(const CheckRun& run, const OutputFolder& out, std::vector<std::string>& errors);
