/*
 * Builds and edits an XML tree one element at a time, writing line breaks and tabs as text nodes
 * of their own. Creating or loading a document gives a builder its document and root element; the
 * builders it hands out for containers or found elements work on that same document, each with its
 * own indent level. A container's closing line is added when its builder is destroyed or assigned
 * to, so builders of inner containers must be gone before Save, or their closing lines miss the
 * file.
 */
#include "dictionary/simple_xml_node.h"

#include <string>
#include <string_view>
#include <utility>

#include "foundation/attempt.h"
#include "foundation/checked_long.h"

namespace corvana {

namespace {

constexpr auto ObjectName = "SimpleXMLNode_Class";

// Each call adds a separate text node and leaves existing ones alone, which lets RemoveLastNewLine
// take away the whitespace by itself.
void AppendText(pugi::xml_node element, const char* text) {
    element.append_child(pugi::node_pcdata).set_value(text);
}

void SetAttribute(pugi::xml_node element, const QString& name, const QString& value) {
    if (!element) throw Errors::ObjectNotSet(ObjectName);
    if (element.type() != pugi::node_element) throw Errors::TypeMismatch(ObjectName);
    // Both strings are checked before the element is touched, so a refused value does not leave an
    // empty attribute behind.
    const QByteArray checkedName = Xml::CheckedName(name);
    const QByteArray checkedValue = Xml::CheckedText(value);
    pugi::xml_attribute attribute = element.attribute(checkedName.constData());
    if (!attribute) attribute = element.append_attribute(checkedName.constData());
    attribute.set_value(checkedValue.constData());
}

// Counts the ancestors below the document node, which is the only one without a parent. The root
// gives 0 and its children 1, the same levels that CreateContainerNode hands out.
qint32 DepthOf(pugi::xml_node element) {
    qint32 depth = 0;
    for (pugi::xml_node ancestor = element.parent(); ancestor.parent(); ancestor = ancestor.parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// The source is left without a Node, so its destructor adds no second closing line.
SimpleXMLNode_Class::SimpleXMLNode_Class(SimpleXMLNode_Class&& other) noexcept
    : state_(std::exchange(other.state_, {})) {}

SimpleXMLNode_Class& SimpleXMLNode_Class::operator=(SimpleXMLNode_Class&& other) noexcept {
    // The new state is taken out before Close. On self-assignment Close then finds no Node and
    // adds nothing, and the state is put back.
    State taken = std::exchange(other.state_, {});
    Close();
    state_ = std::move(taken);
    return *this;
}

SimpleXMLNode_Class::~SimpleXMLNode_Class() {
    Close();
}

void SimpleXMLNode_Class::Close() noexcept {
    // An exception that left this noexcept method would end the program, hence the Attempt. The
    // root is passed over because Save writes its closing line.
    if (Node() && !isDocumentNode()) Attempt(ObjectName, "Close", [this] { AddNewLine(0); });
}

void SimpleXMLNode_Class::SetNode(XmlNode node) {
    if (node && node->type() != pugi::node_element) throw Errors::TypeMismatch(ObjectName);
    state_.node = std::move(node);
}

pugi::xml_node SimpleXMLNode_Class::Element() const {
    return Required(Node());
}

bool SimpleXMLNode_Class::isDocumentNode() const {
    return Node() && ParentDocument() && *Node() == ParentDocument()->document_element();
}

pugi::xml_node SimpleXMLNode_Class::AppendElement(const QString& nodeName) {
    Required(ParentDocument());
    // The name is checked before the line break is added, so a refused name leaves no stray
    // whitespace.
    const QByteArray name = Xml::CheckedName(CleanNodeName(nodeName));
    AddNewLine(1);
    return Element().append_child(name.constData());
}

bool SimpleXMLNode_Class::CreateTextNode(const QString& nodeName, const QString& nodeValue) {
    return AttemptQuietly([&] {
        // Checked before AppendElement, or a refused text would leave an empty element behind.
        const QByteArray text = Xml::CheckedText(nodeValue);
        AppendText(AppendElement(nodeName), text.constData());
    });
}

SimpleXMLNode_Class SimpleXMLNode_Class::CreateContainerNode(const QString& nodeName) {
    const qint32 level = CheckedLong(qint64{IndentLevel()} + 1);
    return SimpleXMLNode_Class(
        {AddFormattingWhitespace(), level, ParentDocument(), Node().At(AppendElement(nodeName))});
}

bool SimpleXMLNode_Class::AddAttribute(const QString& attributeName, const QString& attributeValue) {
    return Attempt(ObjectName, "AddAttribute", [&] { SetAttribute(Element(), attributeName, attributeValue); });
}

bool SimpleXMLNode_Class::AddAttributeToLastTextNode(const QString& attributeName, const QString& attributeValue) {
    // The last child is the element added last, since line breaks go in front of elements. After a
    // closing line it is a text node, which SetAttribute refuses.
    return Attempt(ObjectName, "AddAttributeToLastTextNode",
                   [&] { SetAttribute(Element().last_child(), attributeName, attributeValue); });
}

void SimpleXMLNode_Class::AddNewLine(qint32 indentBy) {
    if (!AddFormattingWhitespace()) return;
    Required(ParentDocument());
    // At level 2, an `indentBy` of 1 starts a child's line with three tabs, and 0 starts the
    // closing line with two. A negative count must be stopped here, because as a string length it
    // would turn into a huge number.
    const qint32 tabs = CheckedLong(qint64{IndentLevel()} + indentBy);
    if (tabs < 0) throw Errors::InvalidArgument(ObjectName);
    AppendText(Element(), ("\r\n" + std::string(tabs, '\t')).c_str());
}

pugi::xml_document& SimpleXMLNode_Class::StartDocument(bool preserveWhitespace) {
    SetParentDocument(std::make_shared<pugi::xml_document>());
    SetAddFormattingWhitespace(preserveWhitespace);
    return *ParentDocument();
}

XmlNode SimpleXMLNode_Class::CreateDocumentNode(const QString& rootName, const QString& xmlProcessingInstruction,
                                                bool preserveWhitespace, bool /*asyncMode*/,
                                                bool /*resolveExternals*/) {
    // A refused name throws before StartDocument, so the builder keeps the document it had.
    const QByteArray name = Xml::CheckedName(CleanNodeName(rootName));
    pugi::xml_document& document = StartDocument(preserveWhitespace);
    if (!xmlProcessingInstruction.trimmed().isEmpty()) Xml::Declare(document, xmlProcessingInstruction);
    SetNode({ParentDocument(), document.append_child(name.constData())});
    return Node();
}

XmlNode SimpleXMLNode_Class::LoadDocumentNode(const QString& filePath, bool preserveWhitespace, bool /*asyncMode*/,
                                              bool /*resolveExternals*/) {
    pugi::xml_document& document = StartDocument(preserveWhitespace);
    if (!AttemptQuietly([&] { Xml::Load(document, filePath, preserveWhitespace); })) return {};
    SetNode({ParentDocument(), document.document_element()});
    // Drops the line break before the root's closing tag, since the next element and Save each add
    // their own.
    RemoveLastNewLine();
    return Node();
}

SimpleXMLNode_Class SimpleXMLNode_Class::LoadFirstNodeByName(const QString& tagName) {
    SimpleXMLNode_Class found({AddFormattingWhitespace(), 0, ParentDocument(), {}});
    if (!ParentDocument()) return found;

    // Cleaned as on creation, so "My Tag" finds the element "My_Tag".
    const std::string name = CleanNodeName(tagName).toStdString();
    const pugi::xml_node element = ParentDocument()->find_node(
        [&](pugi::xml_node node) { return node.type() == pugi::node_element && node.name() == name; });
    if (element) {
        found.SetNode({ParentDocument(), element});
        found.RemoveLastNewLine();
        found.SetIndentLevel(DepthOf(element));
    }
    return found;
}

void SimpleXMLNode_Class::Save(const QString& filePath) {
    AddNewLine(0);
    Xml::Save(Required(ParentDocument()), filePath);
}

QString SimpleXMLNode_Class::CleanNodeName(QString oldName) {
    return oldName.replace(' ', '_');
}

void SimpleXMLNode_Class::RemoveLastNewLine() {
    if (!AddFormattingWhitespace()) return;
    const pugi::xml_node last = Element().last_child();
    // Elements and a missing last child have an empty value and so count as blank too; the type
    // test below keeps them from being removed.
    const bool isBlank = std::string_view(last.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (last.type() == pugi::node_pcdata && isBlank) Element().remove_child(last);
}

}  // namespace corvana
