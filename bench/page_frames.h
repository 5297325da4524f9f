// A file of terminal pages, so that one program's sequence of pages can be
// drawn again by another.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "vt_page.h"

namespace bench {

using portalix::vt::Cell;
using portalix::vt::kBlink;
using portalix::vt::kBold;
using portalix::vt::kDefaultColour;
using portalix::vt::kDirect;
using portalix::vt::kReverse;
using portalix::vt::kUnderline;
using portalix::vt::Page;

// File layout: "PXPAGES1", page count, rows, columns (32-bit each), then
// per cell glyph, foreground, background (32-bit) and flags (8-bit).
inline bool WritePages(const std::string& path, const std::vector<Page>& pages) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Numbers go out in the machine's own byte order, so the reader must run on a machine with the
    // same order.
    auto put32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    std::fwrite("PXPAGES1", 8, 1, f);
    put32(static_cast<uint32_t>(pages.size()));
    // One size serves the whole file, so every page must be as large as the first. An empty list
    // still gets 25 by 80, which passes the size check in ReadPages.
    put32(pages.empty() ? 25 : static_cast<uint32_t>(pages[0].rows));
    put32(pages.empty() ? 80 : static_cast<uint32_t>(pages[0].columns));
    for (const auto& page : pages) {
        // A cell takes 13 bytes, so a page of 25 by 80 takes 26000.
        for (const auto& c : page.cells) {
            put32(c.glyph);
            put32(static_cast<uint32_t>(c.foreground));
            put32(static_cast<uint32_t>(c.background));
            std::fwrite(&c.flags, 1, 1, f);
        }
    }
    return std::fclose(f) == 0;
}

// Appends to pages without clearing it; on false, whole pages read before the failure stay in it.
inline bool ReadPages(const std::string& path, std::vector<Page>& pages) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char magic[8] = {};
    uint32_t count = 0, rows = 0, columns = 0;
    // The chain stops at the first read that fails. Sizes outside 1 to 999 are refused before they
    // decide how much is allocated.
    bool ok = std::fread(magic, 8, 1, f) == 1 && std::string(magic, 8) == "PXPAGES1" &&
              std::fread(&count, 4, 1, f) == 1 && std::fread(&rows, 4, 1, f) == 1 &&
              std::fread(&columns, 4, 1, f) == 1 && rows > 0 && rows < 1000 && columns > 0 &&
              columns < 1000;
    for (uint32_t i = 0; ok && i < count; ++i) {
        Page page;
        page.rows = static_cast<int>(rows);
        page.columns = static_cast<int>(columns);
        page.cells.assign(static_cast<size_t>(rows) * columns, Cell{});
        for (auto& c : page.cells) {
            uint32_t fg = 0, bg = 0;
            // After a short read ok stays false, so the remaining cells read nothing and the page
            // is dropped.
            ok = ok && std::fread(&c.glyph, 4, 1, f) == 1 && std::fread(&fg, 4, 1, f) == 1 &&
                 std::fread(&bg, 4, 1, f) == 1 && std::fread(&c.flags, 1, 1, f) == 1;
            c.foreground = static_cast<int32_t>(fg);
            c.background = static_cast<int32_t>(bg);
        }
        if (ok) pages.push_back(std::move(page));
    }
    std::fclose(f);
    return ok;
}

}  // namespace bench
