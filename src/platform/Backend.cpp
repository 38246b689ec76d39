/*
 * Registers the single back end in a global pointer, which must be set before instance() is used.
 */
#include "platform/Backend.h"

namespace {
Backend* current = nullptr;
}

Backend::Backend() {
    if (current) throw std::logic_error("only one back end can exist at a time");
    current = this;
}

Backend::~Backend() { current = nullptr; }

Backend& Backend::instance() { return *current; }
