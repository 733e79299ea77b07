/*
 * Takes pictures of the gallery's entries and saves them as PNG files, together with contact
 * sheets that group them by folder. WriteGallery opens the studio, lists the jobs whose names
 * match the filter, takes and saves the pictures one by one, and adds each to the sheet of its
 * parent path; the sheets are printed last. A job's name thus decides its file, its sheet and its
 * caption.
 */
#include <algorithm>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "contact_sheet.h"
#include "studio.h"
#include "ui/kit/locale/font_data.h"

namespace {

namespace fs = std::filesystem;

// One picture to be taken.
struct Job {
    // An index and not a reference, because Studio looks the entry up again once it has launched a
    // run.
    size_t entry;
    GalleryEntry::Shot shot;
    std::string name;
};

// An entry's first picture bears its name; the others add how they differ from it.
std::string NameOf(const GalleryEntry& entry, const GalleryEntry::Shot& shot) {
    std::string name = entry.name;
    // For an entry named hud whose first shot has another size, a 1080x1920 shot in Thai is named
    // hud.1080x1920.Thai.
    if (shot.size != entry.shots.front().size) name += fmt::format(".{}x{}", shot.size.x, shot.size.y);
    if (shot.language != SystemLanguage::English) name += "." + EnumName(shot.language);
    return name;
}

bool IsOffered(SystemLanguage language) {
    return std::ranges::any_of(FontManagerSettings::Instance()->supportedLanguageInfos,
                               [&](const auto& offered) { return offered.language == language; });
}

size_t IndexOf(std::string_view name) {
    const auto& entries = Gallery::Entries();
    const auto found = std::ranges::find(entries, name, &GalleryEntry::name);
    // Nothing before main catches this, so one unknown name in InEveryLanguage ends the program
    // before a picture is taken, whatever the filter.
    if (found == entries.end()) throw std::runtime_error(fmt::format("there is no view named '{}'", name));
    return found - entries.begin();
}

// languages/Thai/hud-settings: each language's pictures of the wordy views make a sheet of their own.
void AddLanguageSheets(std::vector<Job>& jobs) {
    for (const std::string& name : Gallery::InEveryLanguage()) {
        const size_t index = IndexOf(name);
        std::string file = name;
        std::ranges::replace(file, '/', '-');
        for (const auto& offered : FontManagerSettings::Instance()->supportedLanguageInfos)
            jobs.push_back({index,
                            {Gallery::Entries()[index].shots.front().size, offered.language},
                            fmt::format("languages/{}/{}", EnumName(offered.language), file)});
    }
}

std::vector<Job> JobsMatching(std::string_view filter) {
    std::vector<Job> jobs;
    for (size_t index = 0; index < Gallery::Entries().size(); index++) {
        const GalleryEntry& entry = Gallery::Entries()[index];
        for (const GalleryEntry::Shot& shot : entry.shots)
            if (IsOffered(shot.language)) jobs.push_back({index, shot, NameOf(entry, shot)});
    }
    AddLanguageSheets(jobs);
    // The extension counts as part of the name, so hud.png keeps hud but not hud.Thai. An empty
    // filter is found in every name and keeps all jobs.
    std::erase_if(jobs, [&](const Job& job) { return (job.name + ".png").find(filter) == std::string::npos; });
    return jobs;
}

void Save(const Bitmap& picture, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void SaveSheets(const std::map<std::string, ContactSheet>& sheets, const fs::path& folder, Studio& studio) {
    for (const auto& [group, sheet] : sheets) {
        std::string name = group.empty() ? "others" : group;
        std::ranges::replace(name, '/', '-');
        int number = 0;
        for (const Bitmap& page : sheet.Print(studio)) {
            // The group languages/Thai gives languages-Thai.png, then languages-Thai-2.png and so
            // on; pictures without a folder go to others.png.
            const fs::path file = folder / (++number == 1 ? name + ".png" : fmt::format("{}-{}.png", name, number));
            Save(page, file);
            std::cout << file.string() << '\n';
        }
    }
}

bool WriteGallery(const fs::path& folder, std::string_view filter) {
    Studio studio;
    const std::vector<Job> jobs = JobsMatching(filter);
    if (jobs.empty()) throw std::runtime_error(fmt::format("no picture's name contains '{}'", filter));

    std::map<std::string, ContactSheet> sheets;
    for (const Job& job : jobs) {
        const int errorsBefore = studio.ErrorCount();
        Bitmap picture;
        const bool taken = Guarded(job.name, [&] { picture = studio.Take(job.entry, job.shot); });
        if (studio.ErrorCount() > errorsBefore) std::cerr << "gallery: the errors above came from " << job.name << '\n';
        // A picture that could not be taken gets neither a file nor a place on a sheet, and the
        // remaining jobs go on.
        if (!taken) continue;
        Save(picture, folder / (job.name + ".png"));
        sheets[fs::path(job.name).parent_path()].Add(fs::path(job.name).filename(), picture);
    }
    SaveSheets(sheets, folder / "sheets", studio);
    // The count covers every run of the studio, the sheets included, so the result can be false
    // although all the files were written.
    return studio.ErrorCount() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "Usage: gallery DIR [FILTER]\n"
                     "Writes the pictures whose file names contain FILTER into DIR, and contact sheets of them into "
                     "DIR/sheets.\n";
        // Wrong usage has an exit code of its own, apart from that of a failed run.
        return 2;
    }
    try {
        return WriteGallery(argv[1], argc > 2 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
