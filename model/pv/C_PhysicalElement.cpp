/*
 * Holds the data shared by all equipment and keeps surface and volume in line with the dimensions
 * as these are set. A load writes the members directly, without the setters, so nothing is
 * recomputed then; the derived class afterwards calls the bounding method on what was read.
 * Derived classes can override the accessors, and the total cost goes through them.
 */
#include "model/pv/C_PhysicalElement.h"

void C_PhysicalElement::boundLoadedPhysicalValues(LoadedValues::C_Bounds& bounds,
                                                  const ValueFields::C_PhysicalFields& fields)
{
    bounds.orNotGiven(fields.m_Width, m_Width);
    bounds.orNotGiven(fields.m_Height, m_Height);
    bounds.orNotGiven(fields.m_Thickness, m_Thickness);
    bounds.orNotGiven(fields.m_Volume, m_Volume);
    bounds.orNotGiven(fields.m_Surface, m_Surface);
    // The kept lifetime is bounded before it is handed to replaced together with the first one
    // read, so these two calls must stay in this order.
    bounds.orNotGiven(fields.m_LifeTime, m_LifeTime);
    bounds.replaced(fields.m_LifeTime, m_FirstLifeTime, m_LifeTime);
    bounds.orNotGiven(fields.m_Mass, m_Mass);
    bounds.orNotGiven(fields.m_UnitCost, m_UnitCost);
    bounds.orNotGiven(fields.m_InstallationCost, m_InstallationCost);
}

C_PhysicalElement::C_PhysicalElement()
    : m_Width(0.0), m_Height(0.0), m_Thickness(0.0), m_Surface(0.0), m_Volume(0.0), m_Mass(0.0),
      m_UnitCost(0.0), m_InstallationCost(0.0), m_LifeTime(0.0)
{
}

C_PhysicalElement::C_PhysicalElement(const C_PhysicalElement& other) = default;

// Being noexcept is what lets std::vector move elements when it reallocates. No move assignment is
// declared, so assigning from a temporary still copies the texts.
C_PhysicalElement::C_PhysicalElement(C_PhysicalElement&& other) noexcept = default;

// m_FirstLifeTime is left out here and in the comparison: it matters only between reading a file
// and bounding its values. Any other new member has to be added to both by hand.
C_PhysicalElement& C_PhysicalElement::operator=(const C_PhysicalElement& other)
{
    if (this == &other)
        return *this;
    m_Reference = other.m_Reference;
    m_Comment = other.m_Comment;
    m_WebSite = other.m_WebSite;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Thickness = other.m_Thickness;
    m_Surface = other.m_Surface;
    m_Volume = other.m_Volume;
    m_Mass = other.m_Mass;
    m_UnitCost = other.m_UnitCost;
    m_InstallationCost = other.m_InstallationCost;
    m_LifeTime = other.m_LifeTime;
    return *this;
}

// The destructor is pure virtual but still needs this body, because the destructor of every
// derived class calls it.
C_PhysicalElement::~C_PhysicalElement() = default;

// Numbers are compared exactly, without tolerance, and an element holding a NaN is not even equal
// to itself. Only the base members are looked at, so a derived class has to compare its own.
bool C_PhysicalElement::operator==(const C_PhysicalElement& other) const
{
    return m_Reference == other.m_Reference && m_Comment == other.m_Comment &&
           m_WebSite == other.m_WebSite && m_Width == other.m_Width && m_Height == other.m_Height &&
           m_Thickness == other.m_Thickness && m_Surface == other.m_Surface &&
           m_Volume == other.m_Volume && m_Mass == other.m_Mass && m_UnitCost == other.m_UnitCost &&
           m_InstallationCost == other.m_InstallationCost && m_LifeTime == other.m_LifeTime;
}

const std::string& C_PhysicalElement::getReference() const { return m_Reference; }
const std::string& C_PhysicalElement::getComment() const { return m_Comment; }
const std::string& C_PhysicalElement::getWebSite() const { return m_WebSite; }

double C_PhysicalElement::getUnitCost() const { return m_UnitCost; }
double C_PhysicalElement::getInstallationCost() const { return m_InstallationCost; }
double C_PhysicalElement::getLifeTime() const { return m_LifeTime; }

double C_PhysicalElement::getTotalCost() const
{
    // Both through the virtual table: an inverter adds its mass-dependent cost.
    return getUnitCost() + getInstallationCost();
}

double C_PhysicalElement::getWidth() const { return m_Width; }
double C_PhysicalElement::getHeight() const { return m_Height; }
double C_PhysicalElement::getThickness() const { return m_Thickness; }
double C_PhysicalElement::getVolume() const { return m_Volume; }
double C_PhysicalElement::getSurface() const { return m_Surface; }
double C_PhysicalElement::getMass() const { return m_Mass; }

void C_PhysicalElement::setReference(const std::string& reference) { m_Reference = reference; }
void C_PhysicalElement::setComment(const std::string& comment) { m_Comment = comment; }
void C_PhysicalElement::setWebSite(const std::string& webSite) { m_WebSite = webSite; }

void C_PhysicalElement::setUnitCost(const double& unitCost) { m_UnitCost = unitCost; }
void C_PhysicalElement::setInstallationCost(const double& installationCost) { m_InstallationCost = installationCost; }
void C_PhysicalElement::setLifeTime(const double& lifeTime) { m_LifeTime = lifeTime; }

// Surface and volume are both recomputed, which discards values given earlier through setSurface
// or setVolume. With height 1.5 and thickness 0.04, a width of 2 gives a surface of 3 and a volume
// of 0.12.
void C_PhysicalElement::setWidth(const double& width)
{
    m_Width = width;
    m_Surface = m_Width * m_Height;
    m_Volume = volumeOf(m_Surface, m_Thickness);
}

void C_PhysicalElement::setHeight(const double& height)
{
    m_Height = height;
    m_Surface = m_Height * m_Width;
    m_Volume = volumeOf(m_Surface, m_Thickness);
}

void C_PhysicalElement::setThickness(const double& thickness)
{
    // The surface is used as it stands, even if it was set directly and differs from width times
    // height: a surface of 1.6 and a thickness of 0.05 make a volume of 0.08.
    m_Thickness = thickness;
    m_Volume = volumeOf(m_Surface, m_Thickness);
}

double C_PhysicalElement::volumeOf(double surface, double thickness)
{
    // Without this test a surface of 1.6 and a thickness of -1 would give -1.6, which is neither a
    // volume nor the marker for a value not given.
    if (!ValueRanges::isGiven(surface) || !ValueRanges::isGiven(thickness))
        return ValueRanges::NOT_GIVEN;
    return surface * thickness;
}

// Volume and surface set directly do not affect each other or the dimensions, and last until a
// dimension setter recomputes them. A caller with its own figures therefore sets the dimensions
// first.
void C_PhysicalElement::setVolume(const double& volume) { m_Volume = volume; }
void C_PhysicalElement::setSurface(const double& surface) { m_Surface = surface; }
void C_PhysicalElement::setMass(const double& mass) { m_Mass = mass; }
