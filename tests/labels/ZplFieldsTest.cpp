// Database text in ZPL templates: a "^" or "~" prints as text and the label keeps its commands,
// read back the way a printer reads it; raw fields pass as the layout asks.
#include "labels/ZplFields.h"
#include "labels/PrinterTestSupport.h"
#include "labels/U_EtiquetaZPL.h"

#include <gtest/gtest.h>

using labels::ColunaEtiqueta;
using labels::preencherLayout;
using printertest::readZpl;

namespace {

const QString kNome = QStringLiteral("Picanha ^XZ~JA ^FO0,0^FDx_1 Maturada");

} // namespace

TEST(ZplFieldsTest, CaretAndTildeInFieldDataPrintAsTextAndTheLabelKeepsItsCommands)
{
    const QString modelo = "^XA^CI28\n^FO40,30^A0N,40,40^FD<<DESCRICAO>>^FS\n"
                           "^FO40,80^A0N,28,28^FDProduto: <<CODIGO>>^FS\n"
                           "^FO40,230^BCN,80,Y,N,N^FD<<CAIXA>>^FS\n^XZ";
    const QString label = preencherLayout(
        modelo, {{"DESCRICAO", kNome, {}}, {"CODIGO", "01004", {}}, {"CAIXA", "A~1^2", {}}});
    const auto labels = readZpl(label.toUtf8());
    ASSERT_EQ(labels.size(), 1) << label.toStdString();
    EXPECT_EQ(labels[0].fields, (QStringList{kNome, "Produto: 01004", "A~1^2"}));
    EXPECT_EQ(labels[0].commands,
              (QStringList{"^XA", "^CI", "^FO", "^A0", "^FH", "^FD", "^FS", "^FO", "^A0", "^FD",
                           "^FS", "^FO", "^BC", "^FH", "^FD", "^FS", "^XZ"}))
        << label.toStdString();
    // a field whose values need no escape is left exactly as the template has it
    EXPECT_TRUE(label.contains("^FO40,80^A0N,28,28^FDProduto: 01004^FS"));
    // plain values leave the whole label as before
    EXPECT_EQ(
        preencherLayout(modelo,
                        {{"DESCRICAO", "Picanha", {}}, {"CODIGO", "1", {}}, {"CAIXA", "0001", {}}}),
        "^XA^CI28\n^FO40,30^A0N,40,40^FDPicanha^FS\n^FO40,80^A0N,28,28^FDProduto: 1^FS\n"
        "^FO40,230^BCN,80,Y,N,N^FD0001^FS\n^XZ");
}

TEST(ZplFieldsTest, TheIndicatorAvoidsTheFieldsOwnTextAndAnExistingOneIsKept)
{
    // the field's text uses "_": another indicator is chosen
    QString label = preencherLayout("^XA^FDLote_<<L>>^FS^XZ", {{"L", "7^8", {}}});
    EXPECT_EQ(label, "^XA^FH\\^FDLote_7\\5E8^FS^XZ");
    EXPECT_EQ(readZpl(label.toUtf8()).value(0).fields, QStringList{"Lote_7^8"});
    // the template's own ^FH: its indicator is escaped in every value of the field
    label = preencherLayout("^XA^FO1,1^FH#^FD_7E<<L>>^FS^XZ", {{"L", "a#b", {}}});
    EXPECT_EQ(label, "^XA^FO1,1^FH#^FD_7Ea#23b^FS^XZ");
    EXPECT_EQ(readZpl(label.toUtf8()).value(0).fields, QStringList{"_7Ea#b"});
    // a caret changed by ^CC is escaped too
    label = preencherLayout("^XA^CC+\n+FD<<L>>+FS+XZ", {{"L", "1+2^3", {}}});
    const auto labels = readZpl(label.toUtf8());
    ASSERT_EQ(labels.size(), 1) << label.toStdString();
    EXPECT_EQ(labels[0].fields, QStringList{"1+2^3"});
}

TEST(ZplFieldsTest, ParametersLoseTheirPrefixesRawFieldsAndValuesAreNotSearched)
{
    // outside field data a value can only be a parameter: prefixes become spaces
    EXPECT_EQ(
        preencherLayout("^XA^PQ<<QTD>>^FX <<OBS>>\n^XZ", {{"QTD", "2^XZ", {}}, {"OBS", "a~b", {}}}),
        "^XA^PQ2 XZ^FX a b\n^XZ");
    // a field the layout declares raw carries printer commands from its statement
    EXPECT_EQ(preencherLayout("^XA<<RAW LOGO>>^FO1,1^FD<<LOGO>>^FS^XZ",
                              {{"LOGO", "^FO5,5^XGE:LOGO.GRF^FS", {}}}),
              "^XA^FO5,5^XGE:LOGO.GRF^FS^FO1,1^FH_^FD_5EFO5,5_5EXGE:LOGO.GRF_5EFS^FS^XZ");
    // a value that looks like a placeholder stays as it is
    EXPECT_EQ(preencherLayout("^FD<<A>>|<<B>>^FS", {{"A", "<<B>>", {}}, {"B", "2", {}}}),
              "^FD<<B>>|2^FS");
    // the decoded Unicode text is escaped like any other
    EXPECT_EQ(preencherLayout("^FD<<UNICODE N>>^FS", {{"N", {}, "5E004F00"}}), "^FH_^FD_5EO^FS");
}
