/*
 * Puts one finished run's outputs into the output folder. The CSV and HTML go in as whole texts,
 * the JSON piece by piece, and the reports of the entrants into a new folder from several threads.
 * A failed output does not stop the ones after it, except that no report is written when their new
 * folder cannot be made; the failures gather in the caller's list.
 */
#include "cli/check/publish_results.h"

#include <set>

#include "cli/check/reports.h"
#include "crosscheck/parallel_for.h"

bool IsResultsName(const std::string& name) {
    // With the new files beside them that a run cut short leaves.
    for (const char* result : {"results.csv", "results.html", "results.json", "ubn"}) {
        if (name == result || name == "." + std::string(result) + ".new") return true;
    }
    return false;
}

std::vector<std::string> UbnFileNames(const std::vector<EntrantLog>& entrants) {
    std::vector<std::string> names(entrants.size());
    std::set<std::string> taken;
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = UbnFileName(entrants[i]);
        if (!taken.insert(names[i]).second) {
            // Goes in before the four characters of ".txt": a second OK1ABC.txt at index 3 becomes
            // OK1ABC-4.txt.
            names[i].insert(names[i].size() - 4, "-" + std::to_string(i + 1));
            taken.insert(names[i]);
        }
    }
    return names;
}

bool PublishResults(const CheckRun& run, const OutputFolder& out, std::vector<std::string>& errors) {
    const int folder = out.Descriptor();
    auto shown = [&](const std::string& name) { return out.Path() + "/" + name; };
    std::string error;
    auto told = [&](bool ok) {
        if (!ok) errors.push_back(error);
    };
    told(WriteFolderFile(folder, "results.csv", shown("results.csv"), ResultsCsv(run), error));
    told(WriteFolderFile(folder, "results.html", shown("results.html"), ResultsHtml(run), error));
    {
        FolderFile json(folder, "results.json", shown("results.json"));
        // The result can be dropped here: the file remembers a failed piece, and Commit reports
        // it.
        WriteResultsJson(run, [&](const std::string& piece) { return json.Write(piece); });
        told(json.Commit(error));
    }
    // The reports go into a new folder, which replaces ubn/ only when every
    // one of them is written.
    ReplacingFolder ubn(folder, "ubn", shown("ubn"));
    if (!ubn.Ok(error)) {
        told(false);
        return false;
    }
    const std::vector<std::string> names = UbnFileNames(run.folder.entrants);
    std::vector<std::string> failed(names.size());
    // Each report has its own slot in `failed`, sized beforehand, so the threads need no lock for
    // their errors.
    ParallelFor(names.size(), run.options.threads,
                [&](size_t i) { ubn.Write(names[i], UbnReport(run, i), failed[i]); });
    size_t before = errors.size();
    for (const std::string& e : failed) {
        if (!e.empty()) errors.push_back(e);
    }
    // Only the reports' own failures hold back the swap; one in results.csv does not.
    if (errors.size() == before) told(ubn.Commit(error));
    return errors.empty();
}
