/*
 * Orders texts through one ICU collator, which copies of the object share; equal texts do not
 * precede each other.
 */
#include "core/utils/DictionaryOrder.h"

#include <unicode/ucol.h>

DictionaryOrder::DictionaryOrder() {
    UErrorCode status = U_ZERO_ERROR;
    m_collator.reset(ucol_open("", &status), ucol_close);
}

bool DictionaryOrder::operator()(const std::string& a, const std::string& b) const {
    UErrorCode status = U_ZERO_ERROR;
    return ucol_strcollUTF8(m_collator.get(), a.c_str(), -1, b.c_str(), -1, &status) == UCOL_LESS;
}
