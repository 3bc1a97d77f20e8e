package cn.tavomir.quillmarsh;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/**
 * Plays the platform SDK on the desktop. It logs in a local account without asking, and completes a payment by telling
 * the stand-in server. What needs a window it leaves to the host, which reads the calls with {@link #takeCall}.
 */
public final class QuillmarshHelper {
    private static final int PAYMENT_TIMEOUT_MILLIS = 10_000;

    private static QuillmarshHelper instance;

    private final String account;
    private final String paymentUrl;
    private final List<String> calls = new ArrayList<>();

    private QuillmarshHelper(String account, String paymentUrl) {
        this.account = account;
        this.paymentUrl = paymentUrl;
    }

    /** With an empty payment address no payment ever completes. */
    public static void create(String account, String paymentUrl) {
        instance = new QuillmarshHelper(account, paymentUrl);
    }

    /** The oldest call not taken yet, as its name and arguments joined by tabs, or null. */
    public static String takeCall() {
        return instance.calls.isEmpty() ? null : instance.calls.remove(0);
    }

    public static Object getActivityInstance() {
        return instance;
    }

    /** A locally administered address that follows from the account, so the real one is never sent anywhere. */
    public static String getMacAddress() {
        final int id = instance.account.hashCode();
        return String.format("02:00:%02x:%02x:%02x:%02x", id >>> 24, id >> 16 & 255, id >> 8 & 255, id & 255);
    }

    public void initSdk() {
        record("initSdk");
    }

    public void login(int client) {
        record("login");
        QuillmarshRenderer.queueEvent(() -> loginCallback(client, account, account));
    }

    public void reLogin() {
        record("reLogin");
        QuillmarshRenderer.queueEvent(() -> loginCallback(0, account, account));
    }

    public void pay(double price, int diamonds, String productName, String orderId, String orderNumber,
                    String roleName, String ownedDiamonds, String submitTime, int client) {
        record("pay", price, diamonds, productName, orderId, orderNumber, roleName, ownedDiamonds, submitTime);
        if (!paymentUrl.isEmpty() && post(paymentUrl + URLEncoder.encode(orderNumber, StandardCharsets.UTF_8))) {
            QuillmarshRenderer.queueEvent(() -> payCallback(client));
        }
    }

    /** The back key. The host asks the player, and closes the window. */
    public void logout() {
        record("logout");
    }

    /** There is no session to end, and the game leaves for its start screens by itself. */
    public void clearSession() {
        record("clearSession");
    }

    public void openPage(String url) {
        record("openPage", url);
    }

    public void sendGameInfo(int playerId, String playerName, int level, int serverId, String serverName) {
        record("sendGameInfo", playerId, playerName, level, serverId, serverName);
    }

    public void createRole(int playerId, String playerName, int level, int serverId, String serverName) {
        record("createRole", playerId, playerName, level, serverId, serverName);
    }

    public void levelUp(int playerId, String playerName, int level, int serverId, String serverName) {
        record("levelUp", playerId, playerName, level, serverId, serverName);
    }

    /** The desktop's user centre has one thing to offer, switching account, which the host asks about. */
    public void showUserCenter() {
        record("showUserCenter");
    }

    /** The player left the account in the user centre. */
    public static void endSession() {
        QuillmarshRenderer.queueEvent(QuillmarshHelper::clearSessionCallback);
    }

    private void record(Object... words) {
        final StringJoiner line = new StringJoiner("\t");
        for (Object word : words) {
            line.add(String.valueOf(word));
        }
        calls.add(line.toString());
    }

    private static boolean post(String url) {
        try {
            final HttpURLConnection connection =
                (HttpURLConnection) URI.create(url).toURL().openConnection(Proxy.NO_PROXY);
            connection.setConnectTimeout(PAYMENT_TIMEOUT_MILLIS);
            connection.setReadTimeout(PAYMENT_TIMEOUT_MILLIS);
            connection.setRequestProperty("Connection", "close");
            connection.setDoOutput(true);
            connection.getOutputStream().close();
            return connection.getResponseCode() == HttpURLConnection.HTTP_OK;
        } catch (IOException failure) {
            return false;
        }
    }

    private static native void loginCallback(int client, String accessCode, String userId);

    private static native void payCallback(int client);

    private static native void clearSessionCallback();
}
