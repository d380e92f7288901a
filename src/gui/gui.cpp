/*
 * Keeps the toolkit's elements as records and does the placing, drawing and mouse test of one in a
 * single call. The add methods of CGUIInterface fill in a type and pass everything to
 * CGUISystem::addButton, which finds or creates the record for the id, works out automatic
 * coordinates, draws it and notes a press. checkEvent, getButtonState and addTooltip then look the
 * record up by id, so they belong after the add call of the same frame. The button and layout
 * colours come from loadStyle, which has to run before the first element is drawn.
 */
#include "gui/gui.h"

#include <algorithm>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/ttfont.h"
#include "gui/interface.h"
#include "gui/resources.h"

CGUISystem GUISystem;
CGUILayout GUILayout;
CGUIInterface GUI;

int guiScaleComponent(int component, float factor)
{
    // The factor is a float, the product is not: 100 x 1.3f gives 129.
    double scaled = (double)component * (double)factor;
    int value = (int)scaled;
    return std::clamp(value, 0, 255);
}

CGUIRGB guiScaleColor(CGUIRGB c, float factor)
{
    return {guiScaleComponent(c.r, factor), guiScaleComponent(c.g, factor), guiScaleComponent(c.b, factor)};
}

static CGUIRGB internal_namedColor(const char* name)
{
    // The three getters read whatever colour was selected last, so the selection has to come
    // directly before them.
    colorSelect(name);
    return {colorGetR(), colorGetG(), colorGetB()};
}

static CGUIRGB internal_clampedColor(int r, int g, int b)
{
    return {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

// ---- style -------------------------------------------------------------------

void CGUISystem::loadStyle()
{
    Log.i("GUI load style.\n");
    const char* file = GUI_STYLE_FILENAME;
    style.gradient = iniGetInt(file, "style", "gradient", "0");
    style.button = {iniGetInt(file, "GUI-button", "r", "0"), iniGetInt(file, "GUI-button", "g", "0"),
                    iniGetInt(file, "GUI-button", "b", "0")};
    // The copy is what restoreDefaultButtonColor goes back to. A reload therefore drops button
    // colours set by hand in between.
    style.defaultbutton = style.button;
    style.buttontext = {iniGetInt(file, "GUI-buttontext", "r", "0"), iniGetInt(file, "GUI-buttontext", "g", "0"),
                        iniGetInt(file, "GUI-buttontext", "b", "0")};
    style.imageRecolor = {255, 255, 255};
    CGUIRGB base = internal_namedColor("GUIlayout-bg");
    GUILayout.baser = base.r;
    GUILayout.baseg = base.g;
    GUILayout.baseb = base.b;
}

// ---- adding and placing ------------------------------------------------------

int CGUISystem::find(int id) const
{
    // Gives an index rather than a pointer, since the list can move when it grows.
    for (size_t i = 0; i < obj.size(); i++)
        if (obj[i].oid == id)
            return (int)i;
    return -1;
}

namespace {

// Font changes an element makes for itself and takes back after drawing.
struct CFontOverride {
    bool active = false;
    std::string name;
    int size = 0;

    void apply(const CGUISystem& gui)
    {
        if (!gui.overrideFontSize && !gui.enableDefaultFontName)
            return;
        active = true;
        // Saved before the switch, for restore. With just a size override of 18, the current font
        // name is kept and the size changes.
        name = tGetFontName();
        size = tGetFontSize();
        int wanted = gui.overrideFontSize ? gui.overrideFontSize : size;
        const std::string& font = gui.enableDefaultFontName ? gui.defaultFontNameString : name;
        tSetFont(font.c_str(), wanted);
    }
    void restore() const
    {
        if (active)
            tSetFont(name.c_str(), size);
    }
};

// Replaces the automatic values by real coordinates, through the references. The order counts:
// right alignment needs the final width and bottom alignment the final height, so both sizes are
// settled before them.
void internal_place(CGUISystem& gui, int type, const char* text, int& x, int& y, int& w, int& h)
{
    if (x == GUI_AUTO)
        x = gui.prevobj_ex + 4;
    if (y == GUI_AUTO)
        y = gui.prevobj_sy;
    if (w == GUI_AUTO) {
        // A caption 50 pixels wide gives a face of 60. The minimum width applies to automatic
        // widths, also to an empty caption's 0.
        w = text && text[0] ? tStrlen(text) + 10 : 0;
        if (gui.minimumButtonWidth && w < gui.minimumButtonWidth)
            w = gui.minimumButtonWidth;
    }
    if (h == GUI_AUTO)
        h = tGetFontSize() + 7;
    // A check button has no caption, so its automatic width is 0 unless a minimum is set.
    if (type == GUI_TYPE_CHECKBUTTON && (w == 0 || w == -1))
        w = 24;
    if (x == GUI_ALIGNTORIGHT)
        x = gui.prevobj_ex - w;
    if (y == GUI_ALIGNTORIGHT || w == GUI_ALIGNTORIGHT || h == GUI_ALIGNTORIGHT)
        Log.i("[GUI] GUI_ALIGNTORIGHT can be set for x argument only!\n");
    if (y == GUI_ALIGNTOBOTTOM) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log.w("[GUI] GUI_ALIGNTOBOTTOM not fully implemented! (this notice will be logged only once)\n");
        }
        y = gui.prevobj_sy - h;
    }
    if (w == GUI_ALIGNTOBOTTOM || h == GUI_ALIGNTOBOTTOM)
        Log.i("[GUI] GUI_ALIGNTOBOTTOM can be set for y argument only!\n");
}

} // namespace

void CGUISystem::addButton(int type, int id, int state, int x, int y, int w, int h, const char* text, int r,
                           int g, int b, int img1, int img2, int img3)
{
    // Reusing the record keeps one entry per id however many frames are drawn. Two elements added
    // under the same id share it, and the later one overwrites the earlier.
    int index = find(id);
    if (index < 0) {
        obj.emplace_back();
        index = (int)obj.size() - 1;
    }
    // The 4 taken off here cancels the gap internal_place adds: with the cursor at 100, prevobj_ex
    // is 96 and an automatic x is 100 again.
    if (useTextCoords) {
        prevobj_ex = tGetX() - 4;
        prevobj_sy = tGetY();
    }
    CFontOverride font;
    // Comes before placing, because automatic sizes are measured in the font the element is drawn
    // with.
    font.apply(*this);
    // Noted now, as internal_place overwrites x with the real coordinate.
    bool alignedRight = x == GUI_ALIGNTORIGHT;
    internal_place(*this, type, text, x, y, w, h);

    // Taken after the list may have grown; a reference from before emplace_back could point to
    // moved memory.
    OButton& o = obj[(size_t)index];
    o.oid = id;
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.type = type;
    o.effect = 0;
    o.state = state;
    o.r = (unsigned char)r;
    o.g = (unsigned char)g;
    o.b = (unsigned char)b;
    o.img1 = img1;
    o.img2 = img2;
    o.img3 = img3;
    o.text = text ? text : "";
    // A tooltip lasts until the next add of its id, so callers set it again each frame.
    o.tooltip.clear();
    prevobj_sy = y;
    prevobj_ex = x + w;
    prevobj_h = h;

    drawAndProcessButton(o);

    // A right-aligned element moves the line start to its own left edge, so
    // the next right-aligned one lines up further left.
    if (alignedRight)
        tSetPosition(x, tGetY());
    font.restore();
}

// ---- drawing ---------------------------------------------------------------------

namespace {

void internal_fill(int x, int y, int w, int h, CGUIRGB c, int a = 255)
{
    gFillRect(x, y, w, h, c.r, c.g, c.b, a);
}

// A face fill that fades from `top` to `bottom` when the style has gradients.
void internal_faceFill(int x, int y, int w, int h, CGUIRGB top, CGUIRGB bottom)
{
    gSetSecondaryColor(bottom.r, bottom.g, bottom.b, 255);
    internal_fill(x, y, w, h, top);
}

void internal_drawCaption(const CGUISystem& gui, const CGUISystem::OButton& o)
{
    int previousY = tGetY();
    int shadow = tGetParam(TEXT_CURRENTSHADOWMODE, 0);
    int size = tGetFontSize();
    tSetShadowMode(0);
    tSetColor(gui.style.buttontext.r, gui.style.buttontext.g, gui.style.buttontext.b);
    const char* caption = o.text.c_str();
    int width = tStrlen(caption);
    // A caption too wide for its face gets up to three steps smaller before
    // it is left to overflow.
    for (int step = 0; gui.shrinkFontIfNeeded && step < 3 && width > o.w - 10; step++) {
        // Each step measures again. A caption of size 15 ends at 9 at the smallest, and stops
        // earlier once it fits with 10 pixels to spare.
        tSetFontSize(tGetFontSize() - 2);
        width = tStrlen(caption);
    }
    tSetPositionCurrentOnly(o.x + (o.w - width) / 2, o.y + (o.h - tGetFontSize()) / 2);
    tPrintRaw(caption);
    tPrintRaw("  ");
    // Leaves the cursor 2 pixels behind the face on the old line, where an element placed from
    // text coordinates comes next.
    tSetPositionCurrentOnly(o.x + o.w + 2, previousY);
    tSetColor(255, 255, 255);
    tSetFontSize(size);
    tSetShadowMode(shadow);
}

void internal_drawFace(const CGUISystem& gui, const CGUISystem::OButton& o, bool over, bool held)
{
    const CGUISystem::OStyle& s = gui.style;
    CGUIRGB c = s.button;
    // A pixel size of 0 counts as 1, because the edge strips below are multiples of it and would
    // vanish otherwise.
    int p = s.pixelSize > 0 ? s.pixelSize : 1;
    int x = o.x, y = o.y, w = o.w, h = o.h;
    // Fills the whole rectangle; the face is drawn p smaller on each side, which leaves the black
    // rim.
    if (s.isBlackOutline)
        gFillRect(x, y, w, h, 0, 0, 0, 255);
    // Shifted by 2p but just p smaller, so it shows p beyond the right and bottom edges: for 60
    // wide and p = 1 it covers x + 2 to x + 60.
    if (s.isShadow)
        gFillRect(x + 2 * p, y + 2 * p, w - p, h - p, 0, 0, 0, 100);

    int gradientBefore = gGetMode(GRAPHICSMODE_GRADIENTHORIZONTAL);
    if (s.gradient)
        gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
    const float dark = 0.8f;
    // The normal face comes first, then hover and held paint over it. Held implies hover, so held
    // must be last to be seen. From a component of 100, the hover face fades from 120 to 96.
    internal_faceFill(x + p, y + p, w - 2 * p, h - 2 * p, c, guiScaleColor(c, dark));
    if (over)
        internal_faceFill(x + p, y + p, w - 2 * p, h - 2 * p, guiScaleColor(c, 1.2f), guiScaleColor(c, 1.2f * dark));
    if (held)
        internal_faceFill(x + p, y + p, w - 2 * p, h - 2 * p, guiScaleColor(c, 1.4f), guiScaleColor(c, 1.4f * dark));
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, gradientBefore);

    CGUIRGB light = guiScaleColor(c, 1.3f), accent = guiScaleColor(c, 1.5f), bright = guiScaleColor(c, 1.7f);
    CGUIRGB shade = guiScaleColor(c, 0.9f);
    // Each shorter strip covers the start of the longer one before it, so the edges brighten
    // toward the top left corner. In another order, the full-length strip would hide the accents.
    internal_fill(x + p, y + p, w - 2 * p, p, light);
    internal_fill(x + p, y + p, p, h - 2 * p, light);
    internal_fill(x + p, y + p, 4 * p, p, accent);
    internal_fill(x + p, y + p, p, 4 * p, accent);
    internal_fill(x + p, y + p, 2 * p, p, bright);
    internal_fill(x + p, y + p, p, 2 * p, bright);
    internal_fill(x + 2 * p, y + h - 2 * p, w - 3 * p, p, shade);
    internal_fill(x + w - 2 * p, y + p, p, h - 2 * p, shade);
    gSetSecondaryColor(255, 255, 255, 255);
    gSetColor(255, 255, 255);
    // Also for an empty caption: it moves the text cursor behind the face.
    internal_drawCaption(gui, o);
}

void internal_drawImageCentred(const CGUISystem& gui, const CGUISystem::OButton& o, int image, bool held)
{
    if (image <= 0)
        return;
    CGUIRGB tint = held ? guiScaleColor(gui.style.imageRecolor, 0.8f) : gui.style.imageRecolor;
    gSetColor(tint.r, tint.g, tint.b);
    int iw = gui.style.imageResize ? gui.style.imageResize : gGetImageVariable(GRAPHICS_IMAGE_WIDTH, image, 0, 0);
    int ih = gui.style.imageResize ? gui.style.imageResize : gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, image, 0, 0);
    gBlit(image, o.x + o.w / 2 - iw / 2, o.y + o.h / 2 - ih / 2, iw, ih);
    gSetColor(255, 255, 255);
}

void internal_drawText(const CGUISystem::OButton& o)
{
    // An element without text, such as a zone from addZone, draws nothing but is still tested
    // against the mouse.
    if (o.text.empty())
        return;
    int previousY = tGetY();
    int width = tStrlen(o.text.c_str());
    tSetPositionCurrentOnly(o.x + (o.w - width) / 2, o.y + (o.h - tGetFontSize()) / 2);
    tPrintRaw(o.text.c_str());
    tSetPositionCurrentOnly(tGetX(), previousY);
}

bool internal_inside(const CGUISystem::OButton& o, int px, int py)
{
    // The right and bottom edges are outside: x 100 and w 60 cover 100 to 159, so two elements
    // side by side don't both react at 160.
    return o.x <= px && px < o.x + o.w && o.y <= py && py < o.y + o.h;
}

} // namespace

void CGUISystem::drawAndProcessButton(OButton& o)
{
    int textR = tGetParam(TEXT_CURRENTCOLOR_R, 0), textG = tGetParam(TEXT_CURRENTCOLOR_G, 0),
        textB = tGetParam(TEXT_CURRENTCOLOR_B, 0);
    // Leaves before disableNextButton is looked at, so a newline between the two calls doesn't use
    // it up.
    if (o.type == GUI_TYPE_COORDS)
        return;
    bool disabled = disableNextButton != 0;
    if (disabled)
        style.button = internal_namedColor("GUI-disabledbutton");

    o.pressed = 0;
    bool over = internal_inside(o, MOUSEX, MOUSEY);
    bool held = false;
    if (over) {
        // The index of the record, from its distance to the start of the list. Where elements
        // overlap, the one drawn later wins.
        lastmouseover_obj_rawid = (int)(&o - obj.data());
        // The click has to start on this element too; pressing elsewhere and dragging here does
        // nothing. A disabled element still shows hover and held but gets no press.
        if (!freezemode && internal_inside(o, MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY)) {
            held = MOUSEBUTTON == 1;
            if (MOUSECLICKED == 1 && !disabled)
                o.pressed = 1;
        }
    }
    // Done before drawing, so a check box shows its new state in the same frame.
    if (o.pressed) {
        sound(soundButtonClickID);
        if (o.type == GUI_TYPE_CHECKBUTTON)
            o.state = o.state ? 0 : 1;
    }

    switch (o.type) {
    case GUI_TYPE_TEXT:
        internal_drawText(o);
        break;
    case GUI_TYPE_CHECKBUTTON: {
        tSetColor(255, 255, 255);
        gSetColor(255, 255, 255);
        gBlit(GUI_CHECKBOX_BG, o.x, o.y);
        if (o.state == 1)
            gBlit(GUI_CHECKBOX_TICK, o.x, o.y);
        tSetPositionCurrentOnly(tGetX() + 20, tGetY());
        break;
    }
    case GUI_TYPE_IMAGENOBACKGROUND:
        internal_drawImageCentred(*this, o, o.img1, held);
        break;
    case GUI_TYPE_IMAGE3:
        gSetColor(255, 255, 255);
        // Falls back to the first image when there is no held one. The images are drawn without a
        // size, so w and h count for the mouse and the placing.
        gBlit(held && o.img2 ? o.img2 : o.img1, o.x, o.y);
        if (o.img3)
            gBlit(o.img3, o.x, o.y);
        break;
    default:
        if (o.type >= GUI_TYPE_BUTTON && o.type <= GUI_TYPE_BUTTONIMAGE)
            internal_drawFace(*this, o, over, held);
        if (o.type == GUI_TYPE_BUTTONIMAGE)
            internal_drawImageCentred(*this, o, o.img1, held);
        break;
    }

    // Goes back to the default colour, not to the one in use before, so a colour from
    // setButtonColor must be set again after a disabled element.
    if (disabled) {
        disableNextButton = 0;
        style.button = style.defaultbutton;
    }
    tSetColor(textR, textG, textB);
}

// ---- facade ------------------------------------------------------------------------

void CGUIInterface::init()
{
    GUISystem.loadStyle();
}

void CGUIInterface::reloadAll()
{
    GUISystem.loadStyle();
}

void CGUIInterface::clearAll()
{
    GUISystem.obj.clear();
    // An old index would point into the emptied list.
    GUISystem.lastmouseover_obj_rawid = -1;
}

void CGUIInterface::setButtonCoords(int x, int y)
{
    // Uses id 0 for its record, so that id isn't free for other elements. Nothing is drawn; the
    // call sets the base for the next placing.
    GUISystem.addButton(GUI_TYPE_COORDS, 0, 0, x, y, -1, -1, "", 0, 0, 0, 0, 0, 0);
}

void CGUIInterface::addText(int id, int x, int y, int w, int h, const char* text)
{
    GUISystem.addButton(GUI_TYPE_TEXT, id, 0, x, y, w, h, text, 0, 0, 0, 0, 0, 0);
}

void CGUIInterface::addText(int id, const char* text)
{
    addText(id, GUI_AUTO, GUI_AUTO, -1, -1, text);
}

void CGUIInterface::addZone(int id, int x, int y, int w, int h)
{
    addText(id, x, y, w, h, "");
}

void CGUIInterface::addButton(int id, int x, int y, int w, int h, const char* text)
{
    GUISystem.addButton(GUI_TYPE_BUTTON, id, 0, x, y, w, h, text, 0, 0, 0, 0, 0, 0);
}

void CGUIInterface::addButton(int id, const char* text)
{
    addButton(id, GUI_AUTO, GUI_AUTO, -1, -1, text);
}

void CGUIInterface::addButtonImage(int id, int x, int y, int w, int h, int imageid)
{
    GUISystem.addButton(GUI_TYPE_BUTTONIMAGE, id, 0, x, y, w, h, "", 0, 0, 0, imageid, 0, 0);
}

void CGUIInterface::addButtonImageNoBackground(int id, int x, int y, int w, int h, int imageid)
{
    GUISystem.addButton(GUI_TYPE_IMAGENOBACKGROUND, id, 0, x, y, w, h, "", 0, 0, 0, imageid, 0, 0);
}

void CGUIInterface::addButtonImage3(int id, int x, int y, int w, int h, int imgbg1, int imgbg2, int imgicon)
{
    GUISystem.addButton(GUI_TYPE_IMAGE3, id, 0, x, y, w, h, "", 0, 0, 0, imgbg1, imgbg2, imgicon);
}

void CGUIInterface::addCheckButton(int id, int state)
{
    GUISystem.addButton(GUI_TYPE_CHECKBUTTON, id, state, GUI_AUTO, GUI_AUTO, -1, -1, "", 0, 0, 0, 0, 0, 0);
}

int CGUIInterface::checkEvent(int id)
{
    // An element not added in this frame still holds the result of its last draw. An unknown id
    // gives 0.
    int index = GUISystem.find(id);
    return index >= 0 ? GUISystem.obj[(size_t)index].pressed : 0;
}

int CGUIInterface::getButtonState(int id)
{
    int index = GUISystem.find(id);
    return index >= 0 ? GUISystem.obj[(size_t)index].state : 0;
}

void CGUIInterface::addTooltip(int id, const char* text)
{
    int index = GUISystem.find(id);
    if (index < 0) {
        Log.i("[GUI] setTooltip wrong id  (id %d, oid %d)\n", index, id);
        return;
    }
    CGUISystem::OButton& o = GUISystem.obj[(size_t)index];
    o.tooltip = text ? text : "";
    ::addTooltip(o.x, o.y, o.w, o.h, o.tooltip.c_str());
}

const char* CGUIInterface::getTooltipString()
{
    int index = GUISystem.lastmouseover_obj_rawid;
    // The returned pointer belongs to the record and is good until the element is added again or
    // the list is cleared.
    if (index < 0 || index >= (int)GUISystem.obj.size())
        return "";
    return GUISystem.obj[(size_t)index].tooltip.c_str();
}

void CGUIInterface::newline()
{
    tNewline();
    // Adds what a taller element needs beyond the text line: height 22 and font size 15 give 9
    // more pixels. prevobj_h has to be read before setButtonCoords replaces it.
    int y = tGetY() + GUISystem.prevobj_h - tGetFontSize() + 2;
    tSetPosition(tGetX(), y);
    setButtonCoords(tGetX(), tGetY());
}

void CGUIInterface::setMinimumButtonWidth(int w)
{
    GUISystem.minimumButtonWidth = w;
}

void CGUIInterface::overrideFontSize(int size)
{
    GUISystem.overrideFontSize = size;
}

void CGUIInterface::setDefaultFont(const char* name)
{
    Log.i("[GUI] set default GUI font '%s'.\n", name ? name : "");
    GUISystem.enableDefaultFontName = name && name[0] ? 1 : 0;
    GUISystem.defaultFontNameString = name ? name : "";
}

void CGUIInterface::setModeUniversalCoords(int v)
{
    GUISystem.useTextCoords = v;
}

void CGUIInterface::setButtonColor(int r, int g, int b)
{
    // Stays for the following buttons until it is restored, or until a disabled element resets it.
    GUISystem.style.button = internal_clampedColor(r, g, b);
}

void CGUIInterface::setButtonColor(const char* name)
{
    GUISystem.style.button = internal_namedColor(name);
}

void CGUIInterface::restoreDefaultButtonColor()
{
    GUISystem.style.button = GUISystem.style.defaultbutton;
}

void CGUIInterface::setDefaultButtonColor(int r, int g, int b)
{
    GUISystem.style.defaultbutton = internal_clampedColor(r, g, b);
}

void CGUIInterface::setDefaultButtonColor(const char* name)
{
    GUISystem.style.defaultbutton = internal_namedColor(name);
}

void CGUIInterface::setButtonColorUnselected()
{
    setButtonColor("GUI-inactivebutton");
}

void CGUIInterface::setButtonColorDisabled()
{
    setButtonColor("GUI-disabledbutton");
}

void CGUIInterface::setImageColor(int r, int g, int b)
{
    GUISystem.style.imageRecolor = internal_clampedColor(r, g, b);
}

void CGUIInterface::disableNextButton()
{
    GUISystem.disableNextButton = 1;
}

void CGUIInterface::setButtonSound(int id)
{
    GUISystem.soundButtonClickID = id;
}

void CGUIInterface::restoreDefaultButtonSound()
{
}

void CGUIInterface::setFreezeMode(int v)
{
    GUISystem.freezemode = v;
}

void CGUIInterface::setStyle(int param, int value)
{
    CGUISystem::OStyle& s = GUISystem.style;
    switch (param) {
    case GUI_STYLE_BLACKOUTLINE: s.isBlackOutline = value; break;
    case GUI_STYLE_SHADOW: s.isShadow = value; break;
    case GUI_STYLE_PIXELSIZE:
        s.pixelSize = value;
        s.isPixelated = value != 0;
        break;
    case GUI_STYLE_IMAGERESIZE: s.imageResize = value; break;
    default: Log.i("[GUI] setStyle(%d,%d) invalid parameter\n", param, value); break;
    }
}

int CGUIInterface::getStyle(int param)
{
    const CGUISystem::OStyle& s = GUISystem.style;
    switch (param) {
    case GUI_STYLE_BLACKOUTLINE: return s.isBlackOutline;
    case GUI_STYLE_SHADOW: return s.isShadow;
    case GUI_STYLE_PIXELSIZE: return s.pixelSize;
    case GUI_STYLE_IMAGERESIZE: return s.imageResize;
    default: Log.i("[GUI] getStyle(%d) invalid parameter\n", param); return 0;
    }
}

// ---- layout painter ------------------------------------------------------------------

void CGUIInterface::setLayoutColor(const char* name)
{
    CGUIRGB c = internal_namedColor(name);
    setLayoutColor(c.r, c.g, c.b);
}

void CGUIInterface::setLayoutColor(int r, int g, int b)
{
    // Not limited to 0..255 here; that happens after scaling. A component of 300 with factor 0.5
    // gives 150.
    GUILayout.baser = r;
    GUILayout.baseg = g;
    GUILayout.baseb = b;
}

static void internal_layoutFill(int x, int y, int w, int h, float factor)
{
    CGUIRGB c = guiScaleColor({GUILayout.baser, GUILayout.baseg, GUILayout.baseb}, factor);
    internal_fill(x, y, w, h, c);
}

void CGUIInterface::drawLayoutBackground(int sx, int sy, int ex, int ey)
{
    internal_layoutFill(sx, sy, ex - sx, ey - sy, 1.0f);
    gRect(sx, sy, ex - sx, ey - sy, 0, 0, 0, 100);
}

static void internal_layoutExtrude(int sx, int sy, int ex, int ey, float innerFactor)
{
    int w = ex - sx, h = ey - sy;
    // Five nested fills, each leaving a thin part of an earlier one visible. For a width of 108,
    // column 0 gets factor 0.8, column 1 gets 0.4, columns 2 to 105 the inner factor, 106 gets
    // 1.35 and 107 gets 1.5. The top and left edges end up dark, the bottom and right ones light.
    internal_layoutFill(sx, sy, w, h, 0.8f);
    internal_layoutFill(sx + 1, sy + 1, w - 1, h - 1, 0.4f);
    internal_layoutFill(sx + 2, sy + 2, w - 2, h - 2, 1.5f);
    internal_layoutFill(sx + 2, sy + 2, w - 3, h - 3, 1.35f);
    internal_layoutFill(sx + 2, sy + 2, w - 4, h - 4, innerFactor);
}

void CGUIInterface::drawLayoutExtrude(int sx, int sy, int ex, int ey)
{
    internal_layoutExtrude(sx, sy, ex, ey, 0.8f);
}

void CGUIInterface::drawLayoutExtrude2(int sx, int sy, int ex, int ey)
{
    // Differs from drawLayoutExtrude in the middle, which is brighter than the base colour instead
    // of darker.
    internal_layoutExtrude(sx, sy, ex, ey, 1.1f);
}

void CGUIInterface::drawLayoutFill(int sx, int sy, int ex, int ey, float factor)
{
    internal_layoutFill(sx, sy, ex - sx, ey - sy, factor);
}

void CGUIInterface::drawLayoutRect(int sx, int sy, int ex, int ey, float factor)
{
    CGUIRGB c = guiScaleColor({GUILayout.baser, GUILayout.baseg, GUILayout.baseb}, factor);
    gRect(sx, sy, ex - sx, ey - sy, c.r, c.g, c.b, 255);
}
