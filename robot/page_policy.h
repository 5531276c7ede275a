// The Content-Security-Policy of a page made elsewhere (okom-check's
// results page, which keeps its style and its sorting script inline):
// nothing from elsewhere, and inline code only by the hash of each piece
// the page holds, so a text that slipped into the page unescaped still
// cannot run.
#pragma once

#include <string>

// The site's own policy: no inline code at all.
extern const char kSitePolicy[];

// The browser page's: its scoring core is WebAssembly, compiled in a
// worker made from a blob.
extern const char kBrowserPagePolicy[];

// The policy for this page: the site's, with each inline <script> and
// <style> element and each event handler and style attribute allowed by
// its SHA-256.
std::string PolicyWithHashesOf(const std::string& html);
