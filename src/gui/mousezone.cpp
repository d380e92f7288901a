/*
 * Keeps groups of rectangular zones, one group per INI file, and answers questions about the zones
 * of the selected group. Selecting a file finds its loaded group or reads it in, and leaves the
 * group's index in MouseZoneEngine.selected. The functions that take a zone id work on that index,
 * so a group has to be selected before zones are read or changed. A changed zone is written back
 * to the group's file at once.
 */
#include "gui/mousezone.h"

#include <string>

#include "core/ini.h"
#include "core/log.h"

CMouseZoneEngine MouseZoneEngine;

void CMouseZoneEngine::CGroup::load(const char* file)
{
    filename = file;
    numzones = iniGetInt(file, "settings", "numzones", "0");
    if (numzones < 0 || numzones > MOUSEZONE_MAX_ZONES) {
        Log.e("[mousezone] %s: zone count %d out of range (0..%d) - no zones\n", file, numzones,
              MOUSEZONE_MAX_ZONES);
        // With the count at zero the group still loads and is kept, so selecting the file again
        // does not repeat the error.
        numzones = 0;
    }
    // One extra element lets the id index the list directly: 3 zones give elements 0 to 3, and
    // element 0 keeps its defaults.
    ZoneList.assign((size_t)numzones + 1, CZone());
    for (int id = 1; id <= numzones; id++) {
        std::string section = std::to_string(id);
        CZone& zone = ZoneList[id];
        zone.sx = iniGetFloat(file, section.c_str(), "sx", "0");
        zone.sy = iniGetFloat(file, section.c_str(), "sy", "0");
        zone.ex = iniGetFloat(file, section.c_str(), "ex", "0");
        zone.ey = iniGetFloat(file, section.c_str(), "ey", "0");
        zone.name = iniGetString(file, section.c_str(), "name", "");
        zone.action = iniGetInt(file, section.c_str(), "action", "0");
    }
    status = 1;
}

// Rewrites the zones under the sections they were loaded from. The zone count in the settings
// section is left as it is, because the number of zones does not change after loading.
void CMouseZoneEngine::CGroup::write() const
{
    const char* file = filename.c_str();
    for (int id = 1; id <= numzones; id++) {
        std::string section = std::to_string(id);
        const CZone& zone = ZoneList[id];
        iniSaveFloat(file, section.c_str(), "sx", zone.sx);
        iniSaveFloat(file, section.c_str(), "sy", zone.sy);
        iniSaveFloat(file, section.c_str(), "ex", zone.ex);
        iniSaveFloat(file, section.c_str(), "ey", zone.ey);
        iniSaveString(file, section.c_str(), "name", zone.name.c_str());
        iniSaveInt(file, section.c_str(), "action", zone.action);
    }
}

// Groups are matched by the exact file name text. The index is stored rather than a pointer, since
// GroupList may move its elements when it grows.
void CMouseZoneEngine::select(const char* filename)
{
    for (size_t i = 0; i < GroupList.size(); i++) {
        if (GroupList[i].status == 1 && GroupList[i].filename == filename) {
            selected = (int)i;
            return;
        }
    }
    GroupList.emplace_back();
    GroupList.back().load(filename);
    selected = (int)GroupList.size() - 1;
}

namespace {

CMouseZoneEngine::CGroup* selectedGroup()
{
    int g = MouseZoneEngine.selected;
    if (g < 0 || g >= (int)MouseZoneEngine.GroupList.size())
        return nullptr;
    return &MouseZoneEngine.GroupList[g];
}

// The zone `id` of the selected group, or null with the log line saying why.
CMouseZoneEngine::CZone* zoneFor(int id)
{
    CMouseZoneEngine::CGroup* group = selectedGroup();
    if (!group) {
        Log.e("[mousezone] group - out of range! %d,%d\n", MouseZoneEngine.selected, id);
        return nullptr;
    }
    // Id 0 passes and yields the empty zone, so asking for it gives zeros and logs nothing.
    if (id < 0 || id > group->numzones) {
        Log.e("[mousezone] id - out of range! %d,%d\n", MouseZoneEngine.selected, id);
        return nullptr;
    }
    return &group->ZoneList[id];
}

} // namespace

void mousezoneSelectGroup(const char* filename)
{
    MouseZoneEngine.select(filename);
}

int mousezoneGetNumZones()
{
    CMouseZoneEngine::CGroup* group = selectedGroup();
    if (!group) {
        Log.e("[mousezone] group - out of range! %d\n", MouseZoneEngine.selected);
        return 0;
    }
    return group->numzones;
}

// Returns 0 and leaves the four outputs untouched when there is no such zone, so callers must test
// the result before using them.
int mousezoneGet(int id, float& sx, float& sy, float& ex, float& ey)
{
    CMouseZoneEngine::CZone* zone = zoneFor(id);
    if (!zone)
        return 0;
    sx = zone->sx;
    sy = zone->sy;
    ex = zone->ex;
    ey = zone->ey;
    return 1;
}

// The pointer leads into the zone's own string and must not be kept past mousezoneUnloadAll.
const char* mousezoneGetName(int id)
{
    CMouseZoneEngine::CZone* zone = zoneFor(id);
    return zone ? zone->name.c_str() : "ERROR";
}

int mousezoneGetAction(int id)
{
    CMouseZoneEngine::CZone* zone = zoneFor(id);
    return zone ? zone->action : 0;
}

// The coordinates are only read here, despite being references. Each successful call saves the
// whole group, not just the changed zone.
void mousezoneSet(int id, float& sx, float& sy, float& ex, float& ey)
{
    CMouseZoneEngine::CZone* zone = zoneFor(id);
    if (!zone)
        return;
    zone->sx = sx;
    zone->sy = sy;
    zone->ex = ex;
    zone->ey = ey;
    selectedGroup()->write();
}

// The index is reset together with the list, so later calls report a missing group until a file is
// selected again.
void mousezoneUnloadAll()
{
    MouseZoneEngine.GroupList.clear();
    MouseZoneEngine.selected = -1;
}
