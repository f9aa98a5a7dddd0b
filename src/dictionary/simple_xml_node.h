#pragma once

#include <QString>

#include "dictionary/xml_document.h"

namespace corvana {

/// Builds one element of an XML document, indented with tabs.
///
/// The builder of a container closes it when it goes out of scope, which puts the closing tag on a line of its own.
/// The root element is closed by Save.
class SimpleXMLNode_Class {
public:
    SimpleXMLNode_Class() = default;
    SimpleXMLNode_Class(SimpleXMLNode_Class&& other) noexcept;
    /// Closes the container that this builder stood for until now.
    SimpleXMLNode_Class& operator=(SimpleXMLNode_Class&& other) noexcept;
    ~SimpleXMLNode_Class();

    bool AddFormattingWhitespace() const { return state_.addFormattingWhitespace; }
    void SetAddFormattingWhitespace(bool add) { state_.addFormattingWhitespace = add; }

    qint32 IndentLevel() const { return state_.indentLevel; }
    void SetIndentLevel(qint32 level) { state_.indentLevel = level; }

    const XmlDocument& ParentDocument() const { return state_.parentDocument; }
    void SetParentDocument(XmlDocument document) { state_.parentDocument = std::move(document); }

    const XmlNode& Node() const { return state_.node; }
    /// A node that is not an element is an error.
    void SetNode(XmlNode node);

    bool isDocumentNode() const;

    /// Adds an element that holds a text. Gives false, silently and with nothing added, if XML does not allow it.
    bool CreateTextNode(const QString& nodeName, const QString& nodeValue);
    SimpleXMLNode_Class CreateContainerNode(const QString& nodeName);

    /// Both report a failure and give false.
    bool AddAttribute(const QString& attributeName, const QString& attributeValue);
    bool AddAttributeToLastTextNode(const QString& attributeName, const QString& attributeValue);

    void AddNewLine(qint32 indentBy);

    /// `xmlProcessingInstruction` is what the XML declaration holds, such as version="1.0".
    /// Here and in loading the last two switches have no effect: a load is over when the call returns, and nothing
    /// outside the file is ever read.
    XmlNode CreateDocumentNode(const QString& rootName, const QString& xmlProcessingInstruction = {},
                               bool preserveWhitespace = true, bool asyncMode = false, bool resolveExternals = false);
    /// Gives no node if the file cannot be loaded.
    XmlNode LoadDocumentNode(const QString& filePath, bool preserveWhitespace = true, bool asyncMode = false,
                             bool resolveExternals = false);

    /// Reopens the first element of that name in the whole document. Without one, the builder has no Node.
    SimpleXMLNode_Class LoadFirstNodeByName(const QString& tagName);

    /// Adds this element's closing line, at every call, and saves the whole document. A failure is an error and
    /// leaves the old file whole.
    void Save(const QString& filePath);

    static QString CleanNodeName(QString oldName);
    void RemoveLastNewLine();

private:
    struct State {
        bool addFormattingWhitespace = true;
        qint32 indentLevel = 0;
        XmlDocument parentDocument;
        XmlNode node;
    };

    explicit SimpleXMLNode_Class(State state) : state_(std::move(state)) {}

    pugi::xml_node Element() const;
    pugi::xml_node AppendElement(const QString& nodeName);
    pugi::xml_document& StartDocument(bool preserveWhitespace);
    void Close() noexcept;

    State state_;
};

}  // namespace corvana
