#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// What the windows say besides their captions, kept together so it can be read and edited as
// prose. The forum invitations name the maker's site, which is known only when built.
namespace tonalmatic::wording {

// The words several windows share, in a translation context of their own.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Wording)
};

inline QString welcome() {
    return Words::tr(
        "Welcome to Tonalmatic. It is a comprehensive tool for exploring Aztec astrology: it finds "
        "your place in the sacred 260-day count, then reveals the day sign, the number and the "
        "gods "
        "that guide you.");
}

inline QString inputPrompt() {
    return Words::tr(
        "Just Input your Name and Date of Birth and generate your Aztec Astrology Reading! ");
}

inline QString coBrandOffer() {
    return Words::tr("Co-brand this software for your site. Your web site's name "
                     "and link can appear in every copy "
                     "of Tonalmatic you give away, bringing new visitors to you. "
                     "Click here to learn how it works.");
}

inline QString fullBrandOffer() {
    return Words::tr(
        "Home Business Opportunity. Offer Tonalmatic under your own name and sell it from your own "
        "web site, keeping all the income yourself. Click here to find out more.");
}

inline QString aboutDescription() {
    return Words::tr(
        "Tonalmatic is a unique astrological resource. From nothing more than your date of birth "
        "it "
        "finds your Aztec zodiac sign, the day sign of the sacred 260-day count, together with "
        "your "
        "day number and the gods who rule them. Each reading gives you real insight into your "
        "personality, your gifts and the challenges on your path, as the priests of old Mexico "
        "once "
        "read them in the painted books of the tonalpohualli.");
}

inline QString aboutFullBrandOffer() {
    return Words::tr(
        "Home Business Opportunity. Sell Tonalmatic fully branded with your own name and web site, "
        "and keep the income of each sale yourself.");
}

inline QString moreDetails() {
    return Words::tr("Click here for more details");
}

// %1 is the host of the maker's main site.
inline QString forumInvitation() {
    return Words::tr("Talk about your reading with others in our forum at %1");
}
inline QString visitInvitation() {
    return Words::tr("Click here to visit %1");
}
inline QString forumBoast() {
    return Words::tr("Visit the most popular online discussion forum!");
}
inline QString visitNowInvitation() {
    return Words::tr("Click and visit %1 now!");
}
inline QString pictureCredit() {
    return Words::tr("Original pictures by %1");
}

// The refer-a-friend window: one appeal is drawn each time the window is made.
inline std::array<QString, 4> supportAppeals() {
    return {
        Words::tr(
            "Programs like this one can only be written and kept up to date with the support of "
            "people like you. The best support you can give us is to visit our community site "
            "often, "
            "and to take part in the discussions that you find there!"),
        Words::tr(
            "Please visit our community site regularly and take part in what is going on there. "
            "Without the regular visits of people like you, programs like this one could not be "
            "kept "
            "up to date. Thanks for all your support!"),
        Words::tr("Our community site is a free online discussion forum. Visit it regularly "
                  "and take part: "
                  "this helps us to develop this program further and to keep it up to date."),
        Words::tr("Our community site needs your help. Please do "
                  "visit it regularly and join in the talk, so "
                  "that we can keep this program up to date and go on "
                  "to develop many more programs like it "
                  "for you to enjoy."),
    };
}

inline QString otherPrograms() {
    return Words::tr(
        "If you have enjoyed this software you will surely like our other programs too. We make a "
        "whole family of them: astrology readings from many cultures, numerology, biorhythms, name "
        "meanings, compatibility reports and more, each as easy to use as this one and each free "
        "to "
        "download.\n"
        "Visit our web site to see the complete list, read what each program does and download the "
        "ones you like. New programs are added all the time, so come back often to find out what "
        "is "
        "new. Every program you try helps us to keep making more of them for you, and we would be "
        "glad to hear what you think. We look forward to seeing you there!");
}

// %1 is the host of the maker's main site.
inline QString visitSiteNow() {
    return Words::tr("Visit %1 now");
}

// What each box of the refer-a-friend form shows while nothing has been entered.
namespace placeholders {
inline QString name() {
    return Words::tr("Your Name");
}
inline QString email() {
    return Words::tr("Your Email Address");
}
inline QString friendName() {
    return Words::tr("Friend's Name");
}
inline QString friendEmail() {
    return Words::tr("Friend's Email Address");
}
inline QString message() {
    return Words::tr("Your Message");
}
} // namespace placeholders

// What the refer-a-friend form says of what it cannot send.
inline QString emailHasSpace() {
    return Words::tr("Email Address Cannot Contain Space");
}
inline QString emailsNotDistinct() {
    return Words::tr("Please Enter Distinct Email Addresses");
}
inline QString emailNotProper() {
    return Words::tr("Please Enter Proper Email Address");
}
inline QString yourNameMissing() {
    return Words::tr("Please Enter Your Name");
}
inline QString yourEmailMissing() {
    return Words::tr("Please Enter Your Email");
}
inline QString yourMessageMissing() {
    return Words::tr("Please Enter Your Message");
}
inline QString friendNameMissing() {
    return Words::tr("Please Enter Your Friend's Name");
}
inline QString friendEmailMissing() {
    return Words::tr("Please Enter Your Friend's Email");
}

} // namespace tonalmatic::wording
