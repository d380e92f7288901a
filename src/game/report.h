#pragma once
// The reports store: the game's message log. The simulation posts a short report for
// every notable event; the reports screen lists them newest first and the end-of-turn
// summary shows how many arrived this turn. The store travels inside save games as one
// block (see CReportPage::save).

#include <string>
#include <vector>

enum enum_report {
  REPORT_MISC = 0,
  REPORT_SUMMARY = 1,
  REPORT_DEV = 2,
  REPORT_IMPORTANT = 3,
  REPORT_EVENT = 4,
  REPORT_RESEARCH = 5,
  REPORT_NEWSPAPER = 6,
  REPORT_DEMAND = 7,
  REPORT_COMPETITION = 8,
  REPORT_WORKERS = 9,
  REPORT_DESIGN = 10,
};

enum enum_reportfolder {
  REPORTFOLDER_SUMMARY = 1,
  REPORTFOLDER_EVENT = 2,
  REPORTFOLDER_AUDIENCE = 3,
  REPORTFOLDER_MISC = 4,
};

// Titles, texts and subtexts must stay below this many characters.
constexpr int REPORT_STRING_LIMIT = 1024;
constexpr int REPORT_SUBTEXT_NUM = 3;
constexpr int REPORT_FOLDER_NUM = 256;

class CReportPage {
public:
  class CReport {
  public:
    int datatype = 0;  // 1 when a target or picture is attached
    int folder = 0;
    int type = 0;      // enum_report
    int subtype = 0;
    std::string title;  // the message, or a format string for the subtexts
    int turn = 0, year = 0, quarter = 0;
    int image = 0;
    int target = 0, target2 = 0;
    int numSubtext = 0;  // position of the last attached subtext, 0..3
    // 'T' translate before use, 'R' use as stored, 0 none
    char subtextType[REPORT_SUBTEXT_NUM] = {0, 0, 0};
    std::string subtextString[REPORT_SUBTEXT_NUM];

    void clear();
    // One record of the save-file block; 1 on success, -1 on failure (logged).
    int save() const;
    int load();
  };

  class CReportFolder {
  public:
    int status = 0;
    char hidden = 0;
    int num = 0;
    std::string title;
    char importance = 0;
  };

  std::vector<CReport> rep;
  CReportFolder repfolder[REPORT_FOLDER_NUM];
  int numReport = 0;
  int selectedFolder = -1;
  int selectedReportNumber = 1;
  int isUnreadReport = 0;
  int numNewReport = 0;

  void init();
  void defineFolder(int n, const char* s, int importance);
  int getAndUpdateFolder(int atype);
  void clear();
  // Adds a report; returns 1 when stored, 0 when dropped or refused.
  int add(int atype, int atarget, int atarget2, const char* atitle, const char* atext,
          int aeventimage, char t1, const char* s1, char t2, const char* s2, char t3,
          const char* s3);
  // The block on the shared binary file (FILE_DEFAULT); 1 on success, -1 on failure.
  int save();
  int load();

private:
  int initialized = 0;
};
extern CReportPage ReportPage;

// The text a report shows: its title translated, each "%s" replaced in turn by the next
// subtext (translated when its kind is 'T') and "%%" by "%". Titles come back from save
// files, so they are never used as a printf format: every other '%' stays as it is.
std::string reportComposeText(const CReportPage::CReport& r);

int addReport(int type, const char* title, char t1 = 0, const char* s1 = nullptr, char t2 = 0,
              const char* s2 = nullptr, char t3 = 0, const char* s3 = nullptr);
int reportGetNewReportCount();
void reportsPrepareBeforeEndTurn();
void reportsPrepareAfterEndTurn();
void reportsClearAll();
int reportSave();
int reportLoad();
// Newest first: true when report l was added in a later turn than report r.
bool reportSortTurn(const int& l, const int& r);
