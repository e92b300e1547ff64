#pragma once
// The templates of the framework's own tests (and of the README picture): a sheet of two
// pages and a small dialog opened from the first page.
namespace pelorn::test {
inline constexpr unsigned kGeneralPageTemplate = 9001;
inline constexpr int kIdBufferLines = 9101;  // edit: an unsigned number
inline constexpr int kIdConfirmExit = 9102;  // check box
inline constexpr int kIdStartMode = 9103;    // drop-down list
inline constexpr int kIdDetails = 9104;      // button: opens the details dialog
inline constexpr int kIdSessions = 9105;     // list control

inline constexpr unsigned kNetworkPageTemplate = 9002;
inline constexpr int kIdTimeout = 9201;       // edit: seconds, 1..3600
inline constexpr int kIdProtocolSsh = 9202;   // first radio of a group
inline constexpr int kIdProtocolTelnet = 9203;
inline constexpr int kIdKeepAlive = 9204;     // slider

inline constexpr unsigned kDetailsDialogTemplate = 9003;
inline constexpr int kIdDetailsName = 9301;   // edit
inline constexpr int kIdDetailsPort = 9302;   // edit: a port number

inline constexpr unsigned kTestSheetCaption = 9010;  // string: the sheet's caption

// Registers the templates above (once; later calls do nothing) and the pages' samples.
void RegisterTestTemplates();
// Registers sample content of the two pages (RegisterTestTemplates does it).
void RegisterTestTemplateSamples();
}  // namespace pelorn::test
