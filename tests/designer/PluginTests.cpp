// The plugin library as Designer loads it: its metadata, its one widget with group, class,
// include file, icon and default XML, and the widgets it makes.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "calpanel/CalendarPanel.h"

namespace {

class DesignerPlugin : public testing::Test {
 protected:
  void SetUp() override {
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
    ASSERT_EQ(collection->customWidgets().size(), 1);
    widget = collection->customWidgets().front();
  }
  QPluginLoader loader{CALPANEL_DESIGNER_PLUGIN};
  QDesignerCustomWidgetInterface* widget = nullptr;
};

// Qt refuses a plugin built with another Qt by the version and interface in its metadata.
TEST_F(DesignerPlugin, MetadataNamesTheInterfaceAndTheQtItWasBuiltWith) {
  const QJsonObject metadata = loader.metaData();
  EXPECT_EQ(metadata.value("IID").toString(),
            "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface");
  EXPECT_EQ(metadata.value("version").toInt(), QT_VERSION & 0xFFFF00);  // major and minor
}

TEST_F(DesignerPlugin, OffersTheCalendarOnTheSamplesPage) {
  EXPECT_EQ(widget->name(), "calpanel::CalendarPanel");
  EXPECT_EQ(widget->group(), "Samples");
  EXPECT_EQ(widget->includeFile(), "calpanel/CalendarPanel.h");
  EXPECT_FALSE(widget->isContainer());
  EXPECT_FALSE(widget->toolTip().isEmpty());
  EXPECT_FALSE(widget->whatsThis().isEmpty());
  const QString xml = widget->domXml();
  EXPECT_TRUE(xml.contains("class=\"calpanel::CalendarPanel\""));
  EXPECT_TRUE(xml.contains("<width>160</width><height>160</height>"));
}

// The icon has the pixels of the package's palette picture, as Qt's own reader decodes it.
TEST_F(DesignerPlugin, TheIconIsThePalettePicture) {
  const QImage expected = QImage(CALPANEL_PALETTE_PICTURE).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.size(), QSize(24, 24));
  const QImage icon =
      widget->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(icon, expected);
}

TEST_F(DesignerPlugin, MakesCalendarWidgets) {
  QWidget form;
  std::unique_ptr<QWidget> made(widget->createWidget(&form));
  auto* calendar = qobject_cast<calpanel::CalendarPanel*>(made.get());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->parentWidget(), &form);
  EXPECT_EQ(calendar->sizeHint(), QSize(160, 160));
}

}  // namespace
