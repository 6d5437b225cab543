#pragma once
// Common base of every piece of equipment of a PV installation: identifying
// texts, dimensions, mass, costs and lifetime. Abstract: only the equipment
// classes that derive from it are ever created.

#include "catalogue/C_Bounds.h"
#include "catalogue/ValueFields.h"
#include "foundation/ArchiveLayout.h"

#include <string>

class C_PhysicalElement
{
public:
    C_PhysicalElement();
    C_PhysicalElement(const C_PhysicalElement& other);
    // Moves the texts: a vector of equipment grows without copying them.
    C_PhysicalElement(C_PhysicalElement&& other) noexcept;
    C_PhysicalElement& operator=(const C_PhysicalElement& other);

    virtual bool operator==(const C_PhysicalElement& other) const;
    virtual ~C_PhysicalElement() = 0;

    virtual const std::string& getReference() const;
    virtual const std::string& getComment() const;
    virtual const std::string& getWebSite() const;

    virtual double getUnitCost() const;
    virtual double getInstallationCost() const;
    virtual double getLifeTime() const;

    // Purchase plus installation cost of one unit.
    virtual double getTotalCost() const;

    virtual double getWidth() const;
    virtual double getHeight() const;
    virtual double getThickness() const;
    virtual double getVolume() const;
    virtual double getSurface() const;
    virtual double getMass() const;

    virtual void setReference(const std::string& reference);
    virtual void setComment(const std::string& comment);
    virtual void setWebSite(const std::string& webSite);

    virtual void setUnitCost(const double& unitCost);
    virtual void setInstallationCost(const double& installationCost);
    virtual void setLifeTime(const double& lifeTime);
    // The three dimension setters keep the surface and the volume in step.
    virtual void setWidth(const double& width);
    virtual void setHeight(const double& height);
    virtual void setThickness(const double& thickness);
    virtual void setVolume(const double& volume);
    virtual void setSurface(const double& surface);
    virtual void setMass(const double& mass);

    // The lifetime is stored twice, after the volume and last; the value read
    // last is the one kept, the first one is only bounded (see
    // boundLoadedPhysicalValues). Every stored version holds the same items.
    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        archive & boost::serialization::make_nvp("m_Reference", m_Reference);
        archive & boost::serialization::make_nvp("m_Comment", m_Comment);
        archive & boost::serialization::make_nvp("m_WebSite", m_WebSite);
        archive & boost::serialization::make_nvp("m_Width", m_Width);
        archive & boost::serialization::make_nvp("m_Height", m_Height);
        archive & boost::serialization::make_nvp("m_Thickness", m_Thickness);
        archive & boost::serialization::make_nvp("m_Surface", m_Surface);
        archive & boost::serialization::make_nvp("m_Volume", m_Volume);
        if constexpr (Archive::is_loading::value)
            archive & boost::serialization::make_nvp("m_LifeTime", m_FirstLifeTime);
        else
            archive & boost::serialization::make_nvp("m_LifeTime", m_LifeTime);
        archive & boost::serialization::make_nvp("m_Mass", m_Mass);
        archive & boost::serialization::make_nvp("m_UnitCost", m_UnitCost);
        archive & boost::serialization::make_nvp("m_InstallationCost", m_InstallationCost);
        archive & boost::serialization::make_nvp("m_LifeTime", m_LifeTime);
    }

protected:
    // Bounds, as a load read them, the dimensions, area, volume, mass, costs
    // and both lifetimes to their ranges (-1, "not given", is taken), each
    // named as the kind's editor names it (fields): the kind's own load calls
    // it once its name is read.
    void boundLoadedPhysicalValues(LoadedValues::C_Bounds& bounds, const ValueFields::C_PhysicalFields& fields);
    // The volume a surface and a thickness make: not given when either is
    // not (a thickness of -1 makes no volume below 0).
    static double volumeOf(double surface, double thickness);

    std::string m_Reference;
    std::string m_Comment;
    std::string m_WebSite;
    double m_Width;
    double m_Height;
    double m_Thickness;
    double m_Surface;
    double m_Volume;
    double m_Mass;
    double m_UnitCost;
    double m_InstallationCost;
    double m_LifeTime;
    // The first of the two lifetimes a file holds, as read: the load bounds
    // it, then keeps the last one.
    double m_FirstLifeTime = 0.0;
};

BOOST_CLASS_VERSION(C_PhysicalElement, 1)
BOOST_CLASS_TRACKING(C_PhysicalElement, boost::serialization::track_never)
