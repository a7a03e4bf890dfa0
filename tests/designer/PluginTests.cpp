// The plugin library as Designer loads it: its metadata, its two widgets with group, class,
// include file, icon and default XML, the widgets they make, and a form with the date field.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonObject>
#include <QLineEdit>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "calpanel/CalendarPanel.h"
#include "calpanel/DateEdit.h"

namespace {

// Opens the plugin library through QPluginLoader and checks what its collection offers against
// fixed expectations. SetUp runs before each fixture test, fetches the collection from the
// loader's root object and leaves the calendar's and the date field's interfaces for the test
// body. The bodies then compare descriptions and icons, or have an interface create a widget and
// look at its real type. The last test stands outside the fixture and reaches the plugin through
// QUiLoader and a plugin folder instead.
class DesignerPlugin : public testing::Test {
 protected:
  void SetUp() override {
    // A library that cannot be loaded gives a null instance, and the cast passes that null on, so
    // the assertion below covers both a failed load and a wrong interface.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    // The size is checked before the list is indexed; a fatal failure in SetUp keeps the test body
    // from running with null pointers.
    ASSERT_EQ(widgets.size(), 2);
    widget = widgets[0];
    dateEdit = widgets[1];
  }
  QPluginLoader loader{CALPANEL_DESIGNER_PLUGIN};
  QDesignerCustomWidgetInterface* widget = nullptr;    // the calendar
  QDesignerCustomWidgetInterface* dateEdit = nullptr;  // the date field
};

// Qt refuses a plugin built with another Qt by the version and interface in its metadata.
TEST_F(DesignerPlugin, MetadataNamesTheInterfaceAndTheQtItWasBuiltWith) {
  const QJsonObject metadata = loader.metaData();
  EXPECT_EQ(metadata.value("IID").toString(),
            "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface");
  // The mask clears the lowest byte, the patch number: 0xAABBCC becomes 0xAABB00.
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
  // The same 160 x 160 is expected as the size hint of a created calendar below.
  EXPECT_TRUE(xml.contains("<width>160</width><height>160</height>"));
}

// The icon has the pixels of the package's palette picture, as Qt's own reader decodes it.
TEST_F(DesignerPlugin, TheIconIsThePalettePicture) {
  // Both images go to one format before they are compared, which leaves alpha out of the
  // comparison.
  const QImage expected = QImage(CALPANEL_PALETTE_PICTURE).convertToFormat(QImage::Format_RGB32);
  // A picture that cannot be read gives an empty image, which stops the test here.
  ASSERT_EQ(expected.size(), QSize(24, 24));
  const QImage icon =
      widget->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(icon, expected);
}

TEST_F(DesignerPlugin, MakesCalendarWidgets) {
  QWidget form;
  // Declared after form, so it is destroyed first and takes itself off its parent; in the other
  // order the form would delete the child and the pointer would delete it again.
  std::unique_ptr<QWidget> made(widget->createWidget(&form));
  auto* calendar = qobject_cast<calpanel::CalendarPanel*>(made.get());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->parentWidget(), &form);
  EXPECT_EQ(calendar->sizeHint(), QSize(160, 160));
}

TEST_F(DesignerPlugin, OffersTheDateFieldBesideTheCalendar) {
  EXPECT_EQ(dateEdit->name(), "calpanel::DateEdit");
  EXPECT_EQ(dateEdit->group(), "Samples");
  EXPECT_EQ(dateEdit->includeFile(), "calpanel/DateEdit.h");
  EXPECT_FALSE(dateEdit->isContainer());
  EXPECT_FALSE(dateEdit->toolTip().isEmpty());
  EXPECT_FALSE(dateEdit->whatsThis().isEmpty());
  EXPECT_TRUE(dateEdit->domXml().contains("class=\"calpanel::DateEdit\""));
  const QImage icon =
      dateEdit->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(icon, QImage(CALPANEL_DATE_EDIT_PICTURE).convertToFormat(QImage::Format_RGB32));
  QWidget form;
  std::unique_ptr<QWidget> made(dateEdit->createWidget(&form));
  ASSERT_NE(qobject_cast<calpanel::DateEdit*>(made.get()), nullptr);
  EXPECT_EQ(made->parentWidget(), &form);
}

// The date field's properties as a form stores them, read back by QUiLoader.
TEST(DateEditForm, LoadedByQUiLoaderHasTheStoredValues) {
  // The date, 15 June 2024, lies inside the stored range, so the limits give no reason to change
  // it.
  QByteArray xml(R"(<ui version="4.0"><class>Form</class>
    <widget class="QWidget" name="Form"><widget class="calpanel::DateEdit" name="due">
      <property name="minimumDate"><date><year>2024</year><month>1</month><day>1</day></date></property>
      <property name="maximumDate"><date><year>2024</year><month>12</month><day>31</day></date></property>
      <property name="date"><date><year>2024</year><month>6</month><day>15</day></date></property>
      <property name="displayFormat"><string>yyyy-MM-dd</string></property>
      <property name="allowEmpty"><bool>true</bool></property>
    </widget></widget></ui>)");
  QBuffer buffer(&xml);
  QUiLoader loader;
  // This takes the folder, not the library file, and must come before load so that the date
  // field's class is known.
  loader.addPluginPath(CALPANEL_DESIGNER_PLUGIN_DIR);
  std::unique_ptr<QWidget> form(loader.load(&buffer));
  ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
  auto* due = form->findChild<calpanel::DateEdit*>("due");
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->minimumDate(), QDate(2024, 1, 1));
  EXPECT_EQ(due->maximumDate(), QDate(2024, 12, 31));
  EXPECT_EQ(due->date(), QDate(2024, 6, 15));
  // The text shows that the stored format took effect as well as the date.
  EXPECT_EQ(due->lineEdit()->text(), "2024-06-15");
  EXPECT_TRUE(due->allowEmpty());
}

}  // namespace
