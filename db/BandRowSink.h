#pragma once

#include <string>

// Where a band query puts its rows: a list box and its parallel ID list.
class BandRowSink {
  public:
    virtual ~BandRowSink() = default;
    virtual void AddBand(const std::string& rowText, const std::string& id) = 0;
};
