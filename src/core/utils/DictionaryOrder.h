#pragma once

#include <memory>
#include <string>

struct UCollator;

/// Compares texts as a dictionary lists them ("a", "B", "c"), the same in every locale.
class DictionaryOrder {
public:
    DictionaryOrder();

    bool operator()(const std::string& a, const std::string& b) const;

private:
    std::shared_ptr<UCollator> m_collator;
};
