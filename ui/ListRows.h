#pragma once
// Where the band statements put their rows: a list box and its ID list, so
// that row i and ID i belong to the same record.

#include "BandRowSink.h"
#include "TLMDListBox.h"

#include <string>
#include <vector>

class ListRows : public BandRowSink {
public:
    ListRows(TLMDListBox& list, std::vector<std::string>& ids) : list_(list), ids_(ids) {}
    void AddBand(const std::string& rowText, const std::string& id) override
    {
        list_.Add(rowText);
        ids_.push_back(id);
    }

private:
    TLMDListBox& list_;
    std::vector<std::string>& ids_;
};
