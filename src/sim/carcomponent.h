#pragma once
// The design model: turns the choices made for an engine, a chassis or a car
// design into its cost, weight, power and ratings, and turns a finished car
// design into a car model that can be sold.

class CComponent;

// Preset templates for ready-made components (computer companies, new game).
enum ccauto_enum {
  CCAUTO_NONE = 0,
  CCAUTO_ENGINE_A = 1,
  CCAUTO_ENGINE_B = 2,
  CCAUTO_ENGINE_C = 3,
  CCAUTO_ENGINE_SPORT_F = 4,
  CCAUTO_ENGINE_LUXURY_D = 5,
  CCAUTO_CHASSIS_B = 101,
  CCAUTO_CHASSIS_D = 102,
  CCAUTO_CHASSIS_SPORT_F = 103,
};

// Recomputes every output of c (ratings, cost, weight, focus points, design
// time and cost) from its inputs. Out-of-range inputs are clamped or logged.
void ccUpdateComponent(CComponent* c);

// The three rating functions behind ccUpdateComponent; exposed for the design
// screens' previews and for tests.
void ccUpdateEngine_internal(CComponent* c);
void ccUpdateChassis_internal(CComponent* c);
void ccUpdateCar_internal(CComponent* c);

// A new component of kind comp (enum_component) for company oid with default
// inputs, stored in Component (first free slot above 0) and rated. Returns its index.
int ccCreateComponent(int oid, int comp);

// A finished preset component; see ccauto_enum. Returns its index in Component.
int ccAutoCreateComponent(int oid, int comp, int year, int projecttemplate, int projectquality);
int ccAutoCreateEngine(int oid, int year, int projecttemplate, int projectquality);
int ccAutoCreateChassis(int oid, int year, int projecttemplate, int projectquality);

// Turns the car design Component[cid] into a new car model; returns its index
// in Model, or 0 (with a log line) when cid is not a usable car design.
int ccmFinishCarComponentDevelopment(int cid, int year);

// Allocates and initialises a new model of body type `type` for company oid;
// returns its index in Model (first free slot above 0, else appended).
int internal_makeCar(int oid, int year, int type);

// One-step design of a whole car for computer companies; returns the model index.
int ccmAutoDesignModel(int oid, int year, int type);

// The size-class letter "A".."H" for classes 1..8, "?" for anything else.
const char* developmentInterfaceSizeClass(int sizeclass);
