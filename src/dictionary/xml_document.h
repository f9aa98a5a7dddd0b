#pragma once

// XML documents over pugixml, which itself neither checks what it is given nor knows most encodings.

#include <memory>

#include <QString>

#include <pugixml.hpp>

namespace corvana {

using XmlDocument = std::shared_ptr<pugi::xml_document>;

/// A node that keeps its document alive. Empty for none.
class XmlNode {
public:
    XmlNode() = default;
    XmlNode(XmlDocument owner, pugi::xml_node node) : owner_(std::move(owner)), node_(node) {}

    explicit operator bool() const { return !node_.empty(); }
    const pugi::xml_node& operator*() const { return node_; }
    const pugi::xml_node* operator->() const { return &node_; }

    /// Another node of the same document.
    XmlNode At(pugi::xml_node node) const { return {owner_, node}; }

private:
    XmlDocument owner_;
    pugi::xml_node node_;
};

namespace Xml {

/// The UTF-8 form of a name or of a text. One that XML does not allow is an error.
QByteArray CheckedName(const QString& name);
QByteArray CheckedText(const QString& text);

/// Starts an empty document with the declaration "<?xml settings?>". Settings that make none are an error.
void Declare(pugi::xml_document& document, const QString& settings);

/// Fills an empty document from a file; one that is unreadable or ill-formed is an error.
/// References to the document's own entities are never resolved: they are saved again as they were read.
void Load(pugi::xml_document& document, const QString& path, bool preserveWhitespace);

/// Replaces the file, in the encoding that the document declares. After an error the old file is whole.
void Save(const pugi::xml_document& document, const QString& path);

}  // namespace Xml

}  // namespace corvana
