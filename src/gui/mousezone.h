#pragma once
// Clickable zones of the room pictures, one group per INI file
// (data/mousezone%d.ini for the rooms). Zones are numbered 1..numzones;
// zone 0 exists and is empty.
#include <string>
#include <vector>

// A zone count beyond this is treated as a damaged file.
constexpr int MOUSEZONE_MAX_ZONES = 4096;

class CMouseZoneEngine {
public:
    struct CZone {
        float sx = 0, sy = 0, ex = 0, ey = 0;
        std::string name;
        int action = 0;
    };
    struct CGroup {
        std::string filename;
        int status = 0;
        int numzones = 0;
        std::vector<CZone> ZoneList;

        void load(const char* file);
        void write() const;
    };
    int selected = -1;
    std::vector<CGroup> GroupList;

    void select(const char* filename);
};

extern CMouseZoneEngine MouseZoneEngine;

void mousezoneSelectGroup(const char* filename);
int mousezoneGetNumZones();
int mousezoneGet(int id, float& sx, float& sy, float& ex, float& ey);
const char* mousezoneGetName(int id);
int mousezoneGetAction(int id);
void mousezoneSet(int id, float& sx, float& sy, float& ex, float& ey);
void mousezoneUnloadAll();
