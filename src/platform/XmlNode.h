#pragma once

#include <pugixml.hpp>

#include "platform/EmbeddedAsset.h"

using XmlNode = pugi::xml_node;

// A parsed built-in XML file. One that is not well formed is refused with its name.
class XmlDocument {
public:
    explicit XmlDocument(const EmbeddedAsset& file) {
        const pugi::xml_parse_result result = document.load_buffer(file.bytes.data(), file.bytes.size());
        if (!result) throw std::runtime_error(std::string(file.name) + ".xml: " + result.description());
    }

    XmlNode root() const { return document.document_element(); }

private:
    pugi::xml_document document;
};
