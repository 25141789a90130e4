// SPDX-License-Identifier: MIT
// The month view as Plasma's clock fills it, for the README's picture
// (scripts/plasmafoto.sh): Plasma's own calendar model and plugin manager
// (org.kde.plasma.workspace.calendar) ask the plugin, as in the clock's
// popup; the grid itself is drawn here in the Plasma theme's colours,
// since the clock's own view needs a running plasmashell.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.kde.plasma.core 2.0 as PlasmaCore
import org.kde.plasma.workspace.calendar 2.0 as PlasmaCalendar

Rectangle {
    id: wurzel
    width: 470
    height: 430
    color: PlasmaCore.Theme.backgroundColor
    readonly property date tag: new Date(2272, 3, 30)
    property string kopfzeile: ""

    PlasmaCalendar.EventPluginsManager {
        id: plugins
        // The plugin file, put in by scripts/plasmafoto.sh.
        enabledPlugins: ["@PLUGIN@"]
    }
    PlasmaCalendar.Calendar {
        id: kalender
        days: 7
        weeks: 6
        firstDayOfWeek: 1
        today: wurzel.tag
        displayedDate: wurzel.tag
        Component.onCompleted: daysModel.setPluginsManager(plugins)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 6
        Text {
            text: wurzel.tag.toLocaleDateString(Qt.locale("de_DE"), "dddd, d. MMMM yyyy")
            font.pointSize: 15
            color: PlasmaCore.Theme.textColor
        }
        Text {
            text: wurzel.kopfzeile
            font.pointSize: 11
            color: PlasmaCore.Theme.disabledTextColor
        }
        Grid {
            columns: 7
            Layout.topMargin: 8
            Repeater {
                model: ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]
                Text {
                    width: 62; height: 22
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    color: PlasmaCore.Theme.disabledTextColor
                }
            }
            Repeater {
                model: kalender.daysModel
                Rectangle {
                    width: 62; height: 50
                    radius: 3
                    readonly property bool heute: model.yearNumber === 2272
                        && model.monthNumber === 4 && model.dayNumber === 30
                    color: heute ? PlasmaCore.Theme.highlightColor : "transparent"
                    opacity: model.isCurrent ? 1 : 0.5
                    Component.onCompleted: if (heute) wurzel.kopfzeile = Qt.binding(() => model.subLabel || "")
                    Column {
                        anchors.centerIn: parent
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: model.dayNumber
                            font.pointSize: 12
                            color: heute ? PlasmaCore.Theme.highlightedTextColor : PlasmaCore.Theme.textColor
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: model.subDayLabel || ""
                            font.pointSize: 8
                            color: heute ? PlasmaCore.Theme.highlightedTextColor : PlasmaCore.Theme.disabledTextColor
                        }
                    }
                }
            }
        }
    }
}
