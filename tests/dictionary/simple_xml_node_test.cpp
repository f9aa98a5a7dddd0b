/*
 * Builds, loads, changes and saves XML documents in a temporary folder, and has xmllint, a
 * separate parser, check the saved files. The fixture's root holds the document; containers come
 * back as node objects of their own, which write their closing line when they go. Refused input
 * shows up as an empty result or as an exception, depending on the call. In both cases nothing may
 * be added, and a failed save must leave the old file alone.
 */
#include "dictionary/simple_xml_node.h"

#include <QProcess>

#include "support/testing.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Version = R"(version="1.0")";

// What BuildSample must yield with whitespace on: a tab for each level and CR LF line endings. It
// also serves as a document to load.
const QByteArray Sample =
    "<?xml version=\"1.0\"?>\r\n"
    "<Data_Set>\r\n"
    "\t<Name>abc</Name>\r\n"
    "\t<Item>\r\n"
    "\t\t<Value>1</Value>\r\n"
    "\t</Item>\r\n"
    "</Data_Set>\r\n";

class SimpleXmlNode : public testing::Test {
protected:
    void BuildSample(const QString& instruction, bool preserveWhitespace) {
        // The space in the name becomes an underscore, as Sample shows.
        root.CreateDocumentNode("Data Set", instruction, preserveWhitespace);
        root.CreateTextNode("Name", "abc");
        // The container is closed when item goes out of scope at the end of this method, so a test
        // can save right after it.
        SimpleXMLNode_Class item = root.CreateContainerNode("Item");
        item.CreateTextNode("Value", "1");
    }

    /// What xmllint prints for the saved file, which it must accept.
    QByteArray Lint(const QStringList& options) {
        QProcess lint;
        // It reads the file at path, so a test must have saved before it calls this. The option
        // --nonet keeps xmllint from fetching anything over the network.
        lint.start("xmllint", options + QStringList{"--nonet", path});
        EXPECT_TRUE(lint.waitForFinished());
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
        return lint.readAllStandardOutput();
    }

    QByteArray Saved() {
        root.Save(path);
        Lint({"--noout"});
        return ReadBytes(path);
    }

    // The input goes to a file other than path, so that saving doesn't overwrite what was loaded.
    bool Load(const QByteArray& bytes, bool preserveWhitespace = true) {
        return bool(root.LoadDocumentNode(folder.Write("in.xml", bytes), preserveWhitespace, true, true));
    }

    TempFolder folder;
    // Made from folder, which therefore has to be declared before it.
    QString path = folder.Path("out.xml");
    LogRecorder log;
    SimpleXMLNode_Class root;
};

TEST_F(SimpleXmlNode, IndentsByDepthAndAddsALineAtEverySave) {
    BuildSample(Version, true);
    EXPECT_EQ(Saved(), Sample);
    // Saving adds the line break before the last closing tag to the document itself, so a second
    // save has one more.
    EXPECT_EQ(Saved(), QByteArray(Sample).replace("</Data_Set>", "\r\n</Data_Set>"));
}

TEST_F(SimpleXmlNode, AddsNoWhitespaceWhenToldNotTo) {
    const QByteArray compact = "<Data_Set><Name>abc</Name><Item><Value>1</Value></Item></Data_Set>\r\n";
    // A blank instruction gives a document without an XML declaration.
    BuildSample("  ", false);
    EXPECT_EQ(Saved(), compact);

    ASSERT_TRUE(Load(Sample, false));
    // The loaded sample brings its declaration along, so only the end of the file is compared.
    EXPECT_TRUE(Saved().endsWith(compact));
}

TEST_F(SimpleXmlNode, ClosesAContainerOnceHoweverItsBuilderIsMoved) {
    root.CreateDocumentNode("R");
    {
        SimpleXMLNode_Class first = root.CreateContainerNode("A");
        SimpleXMLNode_Class moved = std::move(first);
        EXPECT_FALSE(moved.isDocumentNode());
        // The right side runs first, so B is created before moved gives up A. The closing line of
        // A must still go into A, and only once.
        moved = root.CreateContainerNode("B");
    }
    EXPECT_TRUE(root.isDocumentNode());
    EXPECT_EQ(Saved(), "<R>\r\n\t<A>\r\n\t</A>\r\n\t<B>\r\n\t</B>\r\n</R>\r\n");
}

TEST_F(SimpleXmlNode, ExtendsALoadedDocumentInTheSameLayout) {
    ASSERT_TRUE(Load(Sample));
    {
        SimpleXMLNode_Class item = root.LoadFirstNodeByName("Item");
        // Item lies one level below the root element, so what is created in it gets two tabs.
        EXPECT_EQ(item.IndentLevel(), 1);
        item.CreateTextNode("Value", "2");
    }
    EXPECT_TRUE(root.LoadFirstNodeByName("Data Set").isDocumentNode());
    EXPECT_FALSE(root.LoadFirstNodeByName("Missing").Node());
    // The XML declaration is named xml too, but it is not an element and must not be found.
    EXPECT_FALSE(root.LoadFirstNodeByName("xml").Node());
    // The empty text still gives an opening and a closing tag, not a single self-closing one.
    root.CreateTextNode("last name", "");

    EXPECT_EQ(Saved(), QByteArray(Sample).replace("\t</Item>",
                                                  "\t\t<Value>2</Value>\r\n\t</Item>\r\n\t<last_name></last_name>"));
}

// A comment, the order of attributes, an instruction, CDATA and escapes must come back byte for
// byte. Saving adds just the line before the closing tag, and no declaration.
TEST_F(SimpleXmlNode, KeepsWhatALoadedDocumentHolds) {
    const QByteArray head = "<!-- a & b -->\r\n<r z=\"1\" a=\"&lt;\"><?go on?><![CDATA[ <&> ]]>&amp;\r\nx";
    ASSERT_TRUE(Load(head + "</r>"));
    EXPECT_EQ(Saved(), head + "\r\n</r>\r\n");
}

TEST_F(SimpleXmlNode, SetsAttributes) {
    root.CreateDocumentNode("R", {}, false);
    EXPECT_FALSE(root.AddAttributeToLastTextNode("a", "1"));
    EXPECT_TRUE(root.AddAttribute("a", "1"));
    EXPECT_TRUE(root.AddAttribute("a", "2"));
    // A space is refused in an attribute name, while in an element name it becomes an underscore.
    EXPECT_FALSE(root.AddAttribute("a b", "3"));
    root.CreateTextNode("T", "t");
    EXPECT_TRUE(root.AddAttributeToLastTextNode("b", "4"));

    EXPECT_EQ(Saved(), "<R a=\"2\"><T b=\"4\">t</T></R>\r\n");
    // The two refused calls above are logged, in their order; the successful ones log nothing.
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("SimpleXMLNode_Class.AddAttributeToLastTextNode: "),
                                          HasText("SimpleXMLNode_Class.AddAttribute: ")));

    // The document was created without whitespace, so it is switched on before the line is added.
    // After that line the text node is no longer the last one, and the attribute is refused.
    root.SetAddFormattingWhitespace(true);
    root.AddNewLine(0);
    EXPECT_FALSE(root.AddAttributeToLastTextNode("c", "5"));
}

TEST_F(SimpleXmlNode, ValuesSurviveInEveryEncoding) {
    // Holds markup, a CDATA end and something like an entity, all of which need escaping. Tab and
    // line feed would turn into spaces in an attribute if written plainly. Letters that an
    // encoding lacks, such as the last four in US-ASCII, must become character references.
    const QString value = "<a> & \"b\" ]]> &amp; &x; \t\n é € ł 😀";
    for (const QString encoding : {"UTF-8", "utf-16", "ISO-8859-1", "windows-1252", "US-ASCII"}) {
        SCOPED_TRACE(qPrintable(encoding));
        root.CreateDocumentNode("R", Version + " encoding='" + encoding + "'");
        root.CreateTextNode("T", value);
        root.AddAttribute("a", value);
        Saved();
        // Text and attribute are read in one go by xmllint, which ends its output with a line
        // break. The value has no whitespace at either end, so trimming takes nothing from it.
        EXPECT_EQ(Lint({"--xpath", "concat(/R/T, /R/@a)"}).trimmed(), (value + value).toUtf8());

        ASSERT_TRUE(root.LoadDocumentNode(path));
        EXPECT_EQ(root.Node()->child_value("T"), value);
    }
}

TEST_F(SimpleXmlNode, RefusesWhatXmlDoesNotAllowAndAddsNothing) {
    root.CreateDocumentNode("Größe-1.x");
    // The same names are refused in two ways: a text node returns false, a container or document
    // throws. None of this is logged.
    for (const QString name : {"", "1st", "-a", "a\tb", "a\n", "a/><b", "a×b"}) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_FALSE(root.CreateTextNode(name, "v"));
        EXPECT_THROW(root.CreateContainerNode(name), Error);
        EXPECT_THROW(SimpleXMLNode_Class().CreateDocumentNode(name), Error);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    // XML 1.0 allows none of these characters, not even as a reference: two control characters,
    // half of a surrogate pair and a noncharacter.
    for (const char16_t code : {0x0, 0x1B, 0xD800, 0xFFFF}) {
        EXPECT_FALSE(root.CreateTextNode("T", QChar(code)));
        EXPECT_FALSE(root.AddAttribute("a", QChar(code)));
    }
    EXPECT_EQ(Saved(), "<Größe-1.x>\r\n</Größe-1.x>\r\n");

    // The first two lack a version. The third would end the declaration early and begin another
    // instruction.
    for (const QString instruction : {"nonsense", "encoding='UTF-8'", "version='1.0'?><?other"}) {
        EXPECT_THROW(root.CreateDocumentNode("R", instruction), Error) << qPrintable(instruction);
    }
}

TEST_F(SimpleXmlNode, NeverResolvesEntities) {
    // The file exists, so its text would show up if the outer entity were resolved. Both
    // references must also be saved as references, not as their values.
    const QByteArray secret = "file://" + folder.Write("secret.txt", "hush").toUtf8();
    const QByteArray head =
        "<!DOCTYPE r [<!ENTITY outer SYSTEM \"" + secret + "\"><!ENTITY inner \"x\">]>\r\n<r>&outer;&inner;";
    ASSERT_TRUE(Load(head + "</r>"));
    EXPECT_THAT(root.Node()->child_value(), testing::Not(testing::HasSubstr("hush")));
    EXPECT_EQ(Saved(), head + "\r\n</r>\r\n");
}

TEST_F(SimpleXmlNode, AFailedLoadKeepsTheNodeAndLeavesNothingToSave) {
    root.CreateDocumentNode("Old");
    for (const QByteArray bytes : {"", "<a>", "<a/><b/>", "<a/>x", "<a x='1' x='2'/>", "<a>&nbsp;</a>", "<a>&#1;</a>",
                                   "<a>\xE9</a>", "<a/>\xC3", "<a×b/>", "<?xml version='1.0' encoding='none'?><a/>"}) {
        EXPECT_FALSE(Load(bytes)) << bytes.constData();
    }
    EXPECT_FALSE(root.LoadDocumentNode(folder.Path("missing.xml")));
    // The node still stands for the old element, but the document behind it is already empty. Save
    // therefore has nothing to write and must throw before it touches the file.
    EXPECT_STREQ(root.Node()->name(), "Old");
    EXPECT_FALSE(root.ParentDocument()->first_child());

    WriteBytes(path, Sample);
    EXPECT_THROW(root.Save(path), Error);
    EXPECT_EQ(ReadBytes(path), Sample);
}

TEST_F(SimpleXmlNode, AFailedSaveLeavesTheOldFile) {
    WriteBytes(path, Sample);
    // The letter ł is not in ISO-8859-1, and a name, unlike text, cannot hold a character
    // reference instead.
    root.CreateDocumentNode("złoty", Version + " encoding='ISO-8859-1'");
    EXPECT_THROW(root.Save(path), Error);

    root.CreateDocumentNode("R");
    EXPECT_THROW(root.Save(folder.Path("missing/out.xml")), Error);
    // A document with two root elements is not well-formed.
    root.ParentDocument()->append_child("SecondRoot");
    EXPECT_THROW(root.Save(path), Error);
    EXPECT_EQ(ReadBytes(path), Sample);
}

TEST_F(SimpleXmlNode, NeedsADocumentAndAnElement) {
    EXPECT_FALSE(root.isDocumentNode());
    EXPECT_FALSE(root.CreateTextNode("T", "t"));
    EXPECT_FALSE(root.LoadFirstNodeByName("T").Node());
    EXPECT_THROW(root.CreateContainerNode("C"), Error);
    EXPECT_THROW(root.RemoveLastNewLine(), Error);
    EXPECT_THROW(root.Save(path), Error);

    const XmlNode element = root.CreateDocumentNode("R");
    EXPECT_THROW(root.AddNewLine(-1), Error);
    root.AddNewLine(1);
    // After AddNewLine the last child is whitespace text, and SetNode takes elements only.
    EXPECT_THROW(root.SetNode(element.At(element->last_child())), Error);
}

}  // namespace
}  // namespace corvana::test
