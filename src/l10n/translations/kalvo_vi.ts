<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Thêm câu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Thẻ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Gọi chú ý</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Xin lỗi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Trao đổi bảng (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Nội dung đọc</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chọn biểu tượng</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Xóa câu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Quan trọng</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Đồ vật</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Người</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Giao tiếp</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Xóa từ cuối</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Miễn phí mãi mãi</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ủng hộ ngay</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Sửa nút</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Chế độ chỉnh sửa</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Nhập mã PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Thoát chế độ chỉnh sửa</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Đã xuất hồ sơ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Xuất hồ sơ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Từ thư viện ảnh</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Hiện chữ to</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ẩn nút</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Nút bị ẩn vẫn giữ chỗ nên không có gì bị xê dịch.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Đã nhập hồ sơ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Nhập không thành công</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Nhập hồ sơ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Nhập điều bạn muốn nói…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Thiết bị này chưa có giọng đọc cho ngôn ngữ này. Bạn có thể cài trong phần cài đặt hệ thống.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tìm ngôn ngữ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu hiển thị bằng tiếng Anh; các thẻ đã được dịch.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Hồ sơ mới</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Xuất bảng (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Đã xuất bảng</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Nhập bảng (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Đã nhập bảng thành hồ sơ mới</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Chạm vào biểu tượng – chúng được đọc lên và gom ở phía trên.
2. Chạm vào thanh câu để đọc cả câu.
3. Chế độ chỉnh sửa (hình ổ khóa, PIN 7096): sửa nút, thêm ảnh, quản lý hồ sơ.
4. Mọi thứ đều dùng được khi không có mạng – đồng bộ đám mây là tùy chọn.

Kalvo AAC miễn phí mãi mãi.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Cùng trò chuyện nào!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Chào mừng đến với Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Trang sau</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Trang trước</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Hãy tính: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Dành cho người lớn</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Chưa có câu nào. Hãy thêm những câu bạn hay dùng — chạm một lần là đọc.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Câu của tôi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Bảo vệ chế độ chỉnh sửa khỏi thay đổi ngoài ý muốn</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Tên hồ sơ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bỏ biểu tượng</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tìm biểu tượng</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Thời gian giữ chạm</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Gợi ý bằng âm thanh</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ẩn danh (không học từ lời của tôi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Cao độ giọng</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Tốc độ quét</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Quét bằng công tắc</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Các hàng lần lượt được làm nổi bật. Phím cách = tiếp, Enter = chọn. Công tắc ngoài hoạt động như các phím này.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Hiện nhãn dưới biểu tượng</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Đọc ngay từng từ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Tốc độ đọc</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Giọng đọc</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Mã chia sẻ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Hiện lại</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Đọc câu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Đồng bộ xong</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Đồng bộ thất bại</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Tải bản sao lưu xuống</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Tải hồ sơ này lên</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Đã đăng nhập: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Đồng bộ đám mây (tùy chọn)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Bạn muốn thêm gì?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Sai mã PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Xóa hồ sơ</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Xóa hồ sơ “{name}” cùng bảng và các câu của hồ sơ này? Một bản sao lưu của hồ sơ vẫn được giữ lại.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Thành hồ sơ mới</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Tệp này chứa “{name}”, hồ sơ đã có ở đây. Bạn muốn nhập thành hồ sơ mới hay dùng nó thay thế hồ sơ hiện có? Hồ sơ hiện có sẽ được sao lưu trước.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Hồ sơ này đã có ở đây</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Không thể xóa hồ sơ cuối cùng.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Đã xóa hồ sơ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Đổi tên hồ sơ</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Thay “{name}” bằng bản sao lưu lúc {time}? Trạng thái hiện tại sẽ được sao lưu trước, nên bạn có thể hoàn tác.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Đã khôi phục bản sao lưu</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Khôi phục không thành công</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Nút: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Bản sao lưu</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Chưa có bản sao lưu nào. Một bản sẽ được tạo ít lâu sau mỗi lần thay đổi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Xóa nút “{name}”? Hoàn tác sẽ khôi phục nó.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Xóa cả trang “{name}” và mọi thứ trên đó</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Không thể lưu thay đổi. Bảng vẫn như cũ.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Trang này không còn ô trống. Chưa dán gì cả.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Chuyển sang trang…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Đổi mã PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Mã PIN hiện tại</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Mã PIN mới</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nhập lại mã PIN mới</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Mã PIN mới có từ 4 đến 8 chữ số.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Hai mã PIN mới không giống nhau.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Đã đổi mã PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Sai mã PIN quá nhiều lần. Hãy thử lại sau {seconds} giây.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Chế độ chỉnh sửa kết thúc sau {seconds} giây</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ở lại chế độ chỉnh sửa</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Kích thước lưới</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Hàng</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Cột</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Mở trang</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Trang mới</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Tên trang</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Nghe thử</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Thư mục không thể mở trang mà nó đang nằm trên.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Trang đó không còn nữa.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Khi nút này không còn mở trang “{name}”, sẽ không còn gì dẫn đến đó nữa.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Giới tính người nói</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Nữ</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Nam</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Nhập “{name}” thành hồ sơ mới?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>In bảng</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Tất cả các trang</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Trang đang hiển thị</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Khổ giấy</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Ô như trên màn hình</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Mỗi trang trên một tờ</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, tờ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Đã lưu bảng dưới dạng PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Không thể in bảng</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Báo cáo sử dụng</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ngày</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Từ dùng nhiều nhất</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Số từ mỗi ngày</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Từ trang chủ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Từ trên bảng chưa từng dùng</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Xuất CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Xóa nhật ký</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Xóa nhật ký sử dụng của hồ sơ này? Không thể hoàn tác.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Đã xóa nhật ký sử dụng</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Chế độ ẩn danh đang bật: từ không được ghi lại.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Không có từ nào trong khoảng thời gian này.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Tin nhắn gần đây</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Lưu thành câu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Đã lưu vào câu của bạn</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Sửa câu</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Thứ tự quét</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Hàng trước, rồi đến mục</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Từng mục một</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Tạm dừng sau khi chọn</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Bắt đầu quét khi nhấn công tắc lần đầu</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Chọn bằng cách dừng con trỏ</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Đánh dấu dễ thấy</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ngôn ngữ này được gõ bằng bàn phím máy tính và bộ gõ của nó.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Xóa lùi</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Máy chủ đám mây…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Địa chỉ dự án</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Khóa công khai</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Chưa thiết lập máy chủ đám mây.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Địa chỉ phải bắt đầu bằng https:// (http:// chỉ cho máy tính này).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Máy chủ không phản hồi.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Đây không phải máy chủ đám mây cho Kalvo, hoặc khóa bị sai.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Mở bằng mã…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Mã chia sẻ gồm 8 chữ cái và chữ số.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Không có bản sao lưu nào có mã này.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Mã chia sẻ mới</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Xóa bản sao lưu “{name}” khỏi đám mây? Mã chia sẻ của nó sẽ không còn dùng được.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Thứ tự các phím chữ</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Theo bảng chữ cái</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Dùng nhiều nhất trước</translation>
    </message>
</context>
</TS>
