// The site over HTTP: its pages, its limits, its headers. Everything a
// page does stands in its own file (upload, pages, the database); this one
// wires requests to them.
#pragma once

#include <memory>
#include <string>

#include "readers/cty_database.h"
#include "robot/site_options.h"

class RobotSite {
public:
    RobotSite(const SiteOptions& options, const CtyDatabase& cty);
    ~RobotSite();
    RobotSite(const RobotSite&) = delete;
    RobotSite& operator=(const RobotSite&) = delete;

    // Makes the folders, opens and migrates the database, sweeps files that
    // have no row (left by a crash between the file and its commit).
    bool Open(std::string& error);
    // Binds the listening socket; Port() is the port taken.
    bool Listen(std::string& error);
    int Port() const;
    // Serves until Stop.
    bool Serve();
    void Stop();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
